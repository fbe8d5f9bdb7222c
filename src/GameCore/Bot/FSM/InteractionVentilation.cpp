#include "GameCore/Bot/FSM/InteractionVentilation.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Tools/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshLink.h"

namespace FMS {

namespace {
constexpr int kDuctArea = 6;
constexpr float kTurnInSeconds = 0.5f;
constexpr float kTurnOutSeconds = 0.3f;
constexpr float kCrawlOutTriggerAt = 0.75f;  // of the expected steps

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
    throughDuct = !DuctGoesOnAt(endAnimPoint);
    StartCrossing(Entering());
    Character::RigOffset::ChangeBotOffset.Invoke(kCrawlOffset);
}

bool InteractionVentilation::DuctGoesOnAt(const Engine::Vector3& point) const {
    auto* rt = Engine::Runtime::Current();
    if (!rt) return false;
    for (Engine::NavMeshLink* other : rt->FindObjectsOfType<Engine::NavMeshLink>(false)) {
        if (other == linkData || other->area() != kDuctArea || !other->enabled()) continue;
        if (Engine::Vector3::Distance(other->worldStart(), point) <= kDuctJoin ||
            Engine::Vector3::Distance(other->worldEnd(), point) <= kDuctJoin)
            return true;
    }
    return false;
}

Engine::Routine InteractionVentilation::CrawlIn(Engine::Vector3 from, Engine::Vector3 to) {
    Character::Bot* b = bot;
    co_await GoToPoint(FartherThanArrival(from), from, 2, 1);
    if (Cut()) co_return;
    if (auto* anim = b->AnimController()) anim->SetTrigger("Ventilation");
    b->set_InVentilation(true);
    co_await LookToPoint(ForSeconds(kTurnInSeconds), to, 2);
    if (Cut()) co_return;
    co_await GoToPoint(FartherThanArrival(to), to, 2, 1);
}

Engine::Routine InteractionVentilation::CrawlOut(Engine::Vector3 from, Engine::Vector3 to) {
    Character::Bot* b = bot;
    co_await GoToPoint(FartherThanArrival(from), from, 2, 1);
    if (Cut()) co_return;
    co_await LookToPoint(ForSeconds(kTurnOutSeconds), to, 2);
    if (Cut()) co_return;
    Character::RigOffset::ChangeBotOffset.Invoke(Engine::Vector3::zero);
    b->set_InVentilation(false);
    // The climb-out animation starts three quarters of the way out.
    const float expected = Engine::Vector3::Distance(b->Position(), to) / std::max(Engine::Time::deltaTime(), 1e-4f);
    auto steps = std::make_shared<float>(0);
    auto triggered = std::make_shared<bool>(false);
    Engine::Ref<Character::Bot> ref(b);
    co_await GoToPoint(FartherThanArrival(to), to, 2, 1, [ref, expected, steps, triggered] {
        if (!*triggered && *steps >= kCrawlOutTriggerAt * expected) {
            *triggered = true;
            if (ref)
                if (auto* anim = ref->AnimController()) anim->SetTrigger("Ventilation");
        }
        *steps += 1;
    });
}

Engine::Routine InteractionVentilation::Entering() {
    auto self = Self<InteractionVentilation>();
    if (!throughDuct) {
        co_await CrawlIn(startAnimPoint, endAnimPoint);
        if (Cut()) co_return;
        co_await FinishCrossing("Move");
        co_return;
    }
    const Engine::Vector3 middle = (startAnimPoint + endAnimPoint) * 0.5f;
    co_await CrawlIn(startAnimPoint, middle);
    if (Cut()) co_return;
    co_await CrawlOut(middle, endAnimPoint);
    if (Cut()) co_return;
    co_await FinishCrossing("Move");
}

Engine::Routine InteractionVentilation::Leaving() {
    auto self = Self<InteractionVentilation>();
    co_await CrawlOut(startAnimPoint, endAnimPoint);
    if (Cut()) co_return;
    co_await FinishCrossing("Move");
}

}  // namespace FMS
