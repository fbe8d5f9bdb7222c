/*
 * Crawls a bot into, out of or right through a duct, using the bot's InVentilation mark to
 * remember between crossings which side it is on. Enter orders the link's ends by distance and
 * starts Leaving for a marked bot, Entering for another one. Both are built from CrawlIn, which
 * sets the mark, and CrawlOut, which clears it, and both end in FinishCrossing. A bot that only
 * crawled in keeps the mark, so its next duct link takes the Leaving branch.
 */
#include "GameCore/Bot/FSM/InteractionVentilation.h"

#include <algorithm>
#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Tools/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshLink.h"

namespace FMS {

namespace {
// Used when the area name is not found.
constexpr int kDuctArea = 6;
constexpr const char* kDuctAreaName = "Ventilation";
constexpr float kTurnInSeconds = 0.5f;
constexpr float kTurnOutSeconds = 0.3f;
constexpr float kCrawlOutTriggerAt = 0.75f;  // of the expected steps

// The deadline is fixed when the condition is made, not when it is first asked: made at time 10
// with 0.5 s, it holds until 10.5. Build it right where the turn starts.
LinkState::Condition ForSeconds(float seconds) {
    const float until = Engine::Time::time() + seconds;
    return [until] { return Engine::Time::time() < until; };
}
}  // namespace

void InteractionVentilation::Enter(Character::Bot* b) {
    SetActiveNavMeshController(false);
    NearestEnds(b->Position(), startAnimPoint, endAnimPoint);
    if (b->InVentilation()) {
        GameCore::Log::Error("Bot in ventelation");
        StartCrossing(Leaving());
        return;
    }
    GameCore::Log::Error("Bot out ventelation");
    // Must be known before StartCrossing, since Entering branches on it.
    throughDuct = !DuctGoesOnAt(endAnimPoint);
    StartCrossing(Entering());
    Character::RigOffset::ChangeBotOffset.Invoke(kCrawlOffset);
}

bool InteractionVentilation::DuctGoesOnAt(const Engine::Vector3& point) const {
    // A duct's inside is walked on its own area; a far end in a room leaves the duct again.
    int area = Engine::NavMesh::GetAreaFromName(kDuctAreaName);
    if (area < 0) area = kDuctArea;
    Engine::NavMeshHit hit;
    // The mask must hold the duct's area alone: area 6 gives 1 << 6 = 64. No mesh within kDuctJoin
    // also counts as the duct not going on, which makes the crossing run right through.
    return Engine::NavMesh::SamplePosition(point, hit, kDuctJoin, Engine::NavMesh::AllAreas) && hit.mask == (1 << area);
}

Engine::Routine InteractionVentilation::CrawlIn(Engine::Vector3 from, Engine::Vector3 to) {
    Character::Bot* b = bot;
    Engine::Routine step1 = GoToPoint(FartherThanArrival(from), from, 2, 1);
    co_await step1;
    if (Cut()) co_return;
    if (auto* anim = b->AnimController()) anim->SetTrigger("Ventilation");
    // Set before the turn, so a cut from here on finds the mark and EndCutShort resets the rig
    // offset along with it.
    b->set_InVentilation(true);
    Engine::Routine step2 = LookToPoint(ForSeconds(kTurnInSeconds), to, 2);
    co_await step2;
    if (Cut()) co_return;
    Engine::Routine step3 = GoToPoint(FartherThanArrival(to), to, 2, 1);
    co_await step3;
}

Engine::Routine InteractionVentilation::CrawlOut(Engine::Vector3 from, Engine::Vector3 to) {
    Character::Bot* b = bot;
    Engine::Routine step4 = GoToPoint(FartherThanArrival(from), from, 2, 1);
    co_await step4;
    if (Cut()) co_return;
    Engine::Routine step5 = LookToPoint(ForSeconds(kTurnOutSeconds), to, 2);
    co_await step5;
    if (Cut()) co_return;
    Character::RigOffset::ChangeBotOffset.Invoke(Engine::Vector3::zero);
    b->set_InVentilation(false);
    // The climb-out animation starts three quarters of the way out.
    const float expected = Engine::Vector3::Distance(b->Position(), to) / std::max(Engine::Time::deltaTime(), 1e-4f);
    // Expected steps are the distance at 1 m/s divided by the frame time: 1.5 m at 0.02 s gives
    // 75, so the trigger fires once the count passes 56.25. Count and flag sit behind shared
    // pointers, so copies of the callback share them.
    auto steps = std::make_shared<float>(0);
    auto triggered = std::make_shared<bool>(false);
    Engine::Ref<Character::Bot> ref(b);
    Engine::Routine step6 = GoToPoint(FartherThanArrival(to), to, 2, 1, [ref, expected, steps, triggered] {
        if (!*triggered && *steps >= kCrawlOutTriggerAt * expected) {
            *triggered = true;
            if (ref)
                if (auto* anim = ref->AnimController()) anim->SetTrigger("Ventilation");
        }
        *steps += 1;
    });
    co_await step6;
}

Engine::Routine InteractionVentilation::Entering() {
    auto self = Self<InteractionVentilation>();
    if (!throughDuct) {
        Engine::Routine step7 = CrawlIn(startAnimPoint, endAnimPoint);
        co_await step7;
        if (Cut()) co_return;
        Engine::Routine step8 = FinishCrossing("Move");
        co_await step8;
        co_return;
    }
    // CrawlIn stops within kArrival of this point, so the first walk in CrawlOut has nothing left
    // to do. Ends at x = 0 and x = 4 meet at x = 2.
    const Engine::Vector3 middle = (startAnimPoint + endAnimPoint) * 0.5f;
    Engine::Routine step9 = CrawlIn(startAnimPoint, middle);
    co_await step9;
    if (Cut()) co_return;
    Engine::Routine step10 = CrawlOut(middle, endAnimPoint);
    co_await step10;
    if (Cut()) co_return;
    Engine::Routine step11 = FinishCrossing("Move");
    co_await step11;
}

Engine::Routine InteractionVentilation::Leaving() {
    auto self = Self<InteractionVentilation>();
    Engine::Routine step12 = CrawlOut(startAnimPoint, endAnimPoint);
    co_await step12;
    if (Cut()) co_return;
    Engine::Routine step13 = FinishCrossing("Move");
    co_await step13;
}

}  // namespace FMS
