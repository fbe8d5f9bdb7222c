/*
 * Drops a bot from the link's start to its end in one routine: walk to the edge, trigger the jump,
 * fall along a curve, pause, then hand back through FinishCrossing.
 */
#include "GameCore/Bot/FSM/Jump.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Curves/CurveType.h"

namespace FMS {

namespace {
// Pace without the scene's curve: 20 × 0.1 = 2 m/s.
constexpr float kFlatPace = 0.1f;
}  // namespace

Jump::Jump(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {
    startPoint = LinkStart();
    endPoint = LinkEnd();
}

void Jump::Enter(Character::Bot*) {
    SetActiveNavMeshController(false);
    StartCrossing(JumpDown());
}

Engine::Routine Jump::JumpDown() {
    auto self = Self<Jump>();
    Character::Bot* b = bot;
    // Cleared first, so a value left from an earlier jump does not mark this one as landed.
    if (auto* anim = b->AnimController()) anim->SetBool("IsDroped", false);
    Engine::Routine step1 = GoToPoint(FartherThanArrival(startPoint), startPoint, 3, 2);
    co_await step1;
    if (Cut()) co_return;
    if (auto* anim = b->AnimController()) anim->SetTrigger("Jump");
    Engine::AnimationCurve curve = SceneCurve(static_cast<int>(GameCore::CurveType::Jumped), kFlatPace);
    co_await Engine::WaitForSeconds(0.3f);
    if (Cut()) co_return;
    Engine::Ref<Character::Bot> ref(b);
    const Engine::Vector3 end = endPoint;
    // The curve's value scales the speed of 20. The callback runs after each move and captures the
    // bot reference and a copy of the end, not the state, so it depends on neither the link nor
    // this object.
    Engine::Routine step2 = GoToPoint(FartherThanArrival(endPoint), endPoint, 3, 20, curve, [ref, end] {
        if (!ref) return;
        if (auto* anim = ref->AnimController()) anim->SetBool("IsDroped", Engine::Vector3::Distance(ref->Position(), end) < kDroppedDistance);
    });
    co_await step2;
    if (Cut()) co_return;
    co_await Engine::WaitForSeconds(0.7f);
    if (Cut()) co_return;
    Engine::Routine step3 = FinishCrossing();
    co_await step3;
}

}  // namespace FMS
