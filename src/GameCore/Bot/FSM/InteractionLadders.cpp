/*
 * Moves a bot along a ladder by writing its transform each frame. Enter switches the bot and its
 * agent off, works out the end points and direction, and hands Climb to StartCrossing. Climb walks
 * to the near ladder point, climbs to the far one while CanMoveToTarget allows it, walks on to the
 * link's end and lets FinishCrossing restore the interrupted state. Each stage is followed by a
 * Cut check, since a crossing can be ended from outside during a wait.
 */
#include "GameCore/Bot/FSM/InteractionLadders.h"

#include <string>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/LadderLink.h"
#include "GameCore/Bot/RigOffset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshLink.h"

namespace FMS {

InteractionLadders::InteractionLadders(Engine::NavMeshLink* link, StatePtr brokenState) : LinkState(link, std::move(brokenState)) {
    ladderLink = link ? link->GetComponent<Character::LadderLink>() : nullptr;
}

Engine::Vector3 InteractionLadders::FirstLadder() const { return firstLadderPoint ? firstLadderPoint->position() : startTarget; }
Engine::Vector3 InteractionLadders::SecondLadder() const { return secondLadderPoint ? secondLadderPoint->position() : endTarget; }

void InteractionLadders::Enter(Character::Bot* b) {
    SetActiveNavMeshController(false);
    if (ladderLink) {
        ladderLink->GetNearestPoint(b->Position(), startTarget, endTarget, firstLadderPoint, secondLadderPoint, dir, upDirection);
    } else {
        // The scene gives every ladder link its ladder; without one the bot climbs straight
        // between the link's ends.
        Engine::Debug::LogError("Ladder link '" + (linkData ? linkData->gameObject()->name() : std::string("?")) +
                                "' has no LadderLink");
        // Picks the end nearer to the bot as the start. The direction then follows from the
        // heights: a start at y = 0 and an end at y = 3 give a climb up.
        NearestEnds(b->Position(), startTarget, endTarget);
        upDirection = startTarget.y < endTarget.y;
    }
    StartCrossing(Climb());
}

bool InteractionLadders::CanMoveToTarget(const Engine::Vector3& targetPoint, bool upDir) const {
    Amble::Player* player = bot ? bot->Player() : nullptr;
    if (!player) return true;
    Engine::Vector3 at = bot->Position();
    Engine::Vector3 playerAt = player->transform()->position();
    Engine::Vector3 a = upDir ? at + Engine::Vector3(0, bot->Height(), 0) : at;
    Engine::Vector3 p = upDir ? playerAt : playerAt + Engine::Vector3(0, player->CurrentHeight, 0);
    if (Engine::Vector3::Distance(a, p) >= 1) return true;
    float dot = Engine::Vector3::Dot((targetPoint - at).normalized(), (playerAt - at).normalized());
    Engine::Debug::Log(std::to_string(dot));
    return dot <= 0.5f;
}

Engine::Routine InteractionLadders::Climb() {
    auto self = Self<InteractionLadders>();
    Character::Bot* b = bot;
    auto* anim = b->AnimController();
    const float toLadder = ladderLink ? ladderLink->RotateSpeedToLadder : 1.0f;
    const float toTarget = ladderLink ? ladderLink->RotateSpeedToTarget : 1.0f;

    offsetDistance = Character::RigOffset::Offset;
    Character::RigOffset::ChangeBotOffset.Invoke(Engine::Vector3::zero);
    if (anim) anim->SetTrigger("Climbing_machine");
    // The ladder's points are read once: the climb does not depend on the ladder object later.
    const Engine::Vector3 first = FirstLadder();
    const Engine::Vector3 second = SecondLadder();
    const Engine::Vector3 faced = dir ? dir->position() : second;
    Engine::Routine step1 = GoToPoint(FartherThanArrival(first), first, 2, 1);
    co_await step1;
    if (Cut()) co_return;

    // Taken only after the walk, because the angle depends on where the bot stands. LookAt ignores
    // height, so the bot stays upright even when the faced point is far above.
    const Engine::Quaternion look = LookAt(faced);
    anim = b->AnimController();
    if (anim) {
        anim->SetBool("LadderDirUp", upDirection);
        anim->SetBool("Climbing", true);
    }
    // A blocked frame moves nothing and freezes the animation, and the test is repeated next
    // frame, so the climb resumes by itself once the player moves off. At 1 m/s a 3 m ladder takes
    // about 3 s without halts.
    while (!Cut() && Engine::Vector3::Distance(b->Position(), second) > kArrival) {
        anim = b->AnimController();
        if (CanMoveToTarget(second, upDirection)) {
            if (anim) anim->SetSpeed(1);
            float dt = Engine::Time::deltaTime();
            Engine::Transform* t = b->transform();
            t->set_position(Engine::Vector3::MoveTowards(t->position(), second, kClimbSpeed * dt));
            t->set_rotation(Engine::Quaternion::Lerp(t->rotation(), look, Engine::Mathf::Clamp01(toLadder * dt)));
        } else if (anim) {
            anim->SetSpeed(0);
        }
        co_await Engine::WaitForNextFrame{};
    }
    if (Cut()) co_return;

    anim = b->AnimController();
    if (anim) {
        // EndCutShort makes the same two resets for a climb that is broken off before this point.
        anim->SetSpeed(1);
        anim->SetBool("Climbing", false);
    }
    Character::RigOffset::ChangeBotOffset.Invoke(Engine::Vector3::zero);
    Engine::Routine step2 = GoToPoint(FartherThanArrival(endTarget), endTarget, toTarget, 1);
    co_await step2;
    if (Cut()) co_return;
    Engine::Routine step3 = FinishCrossing("Move");
    co_await step3;
}

}  // namespace FMS
