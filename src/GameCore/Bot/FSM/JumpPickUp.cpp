/*
 * Lifts a bot from the nearer end of a link to the other along a curve, then hands back through
 * FinishCrossing.
 */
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
    // Distances are compared at construction, not in Enter, so the direction is settled by where
    // the bot stood then. Without a bot the link's own order is kept.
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
    Engine::Routine step1 = GoToPoint(FartherThanArrival(startPoint), startPoint, 5, 1);
    co_await step1;
    if (Cut()) co_return;
    if (auto* anim = b->AnimController()) anim->SetTrigger("PickUpJump");
    Engine::AnimationCurve curve = SceneCurve(static_cast<int>(GameCore::CurveType::JumpToPickUp), kFlatPace);
    // The curve's value scales the speed of 10, so a value of 0.5 means 5 m/s at that moment.
    Engine::Routine step2 = GoToPoint(FartherThanArrival(endPoint), endPoint, 3, 10, curve);
    co_await step2;
    if (Cut()) co_return;
    Engine::Routine step3 = FinishCrossing();
    co_await step3;
}

}  // namespace FMS
