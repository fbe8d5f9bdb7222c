#include "GameCore/Bot/FSM/JumpPickUp.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Curves/CurveType.h"

namespace FMS {

namespace {
// Pace without the scene's curve: 10 × 0.2 = 2 m/s.
constexpr float kFlatPace = 0.2f;
}  // namespace

JumpPickUp::JumpPickUp(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {
    if (bot) NearestEnds(bot->Position(), startPoint, endPoint);
    else {
        startPoint = LinkStart();
        endPoint = LinkEnd();
    }
}

void JumpPickUp::Enter(Character::Bot*) {
    SetActiveNavMeshController(false);
    StartCrossing(JumpUp());
}

Engine::Routine JumpPickUp::JumpUp() {
    auto self = Self<JumpPickUp>();
    Character::Bot* b = bot;
    co_await GoToPoint(FartherThanArrival(startPoint), startPoint, 5, 1);
    if (Cut()) co_return;
    if (auto* anim = b->AnimController()) anim->SetTrigger("PickUpJump");
    Engine::AnimationCurve curve = SceneCurve(static_cast<int>(GameCore::CurveType::JumpToPickUp), kFlatPace);
    co_await GoToPoint(FartherThanArrival(endPoint), endPoint, 3, 10, curve);
    if (Cut()) co_return;
    co_await FinishCrossing();
}

}  // namespace FMS
