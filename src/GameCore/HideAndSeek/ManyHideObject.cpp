/*
 * Picks the authored point nearest to the player and makes it the start of the entering animation,
 * then chains a second animation onto the end of entering. PreAction hands its choice to the base
 * class only through the inherited _enterState. EnterAnimationOver starts the follow-up and
 * subscribes to its end, and OnNextAnimationEnd drops that subscription before it settles the
 * player.
 */
#include "GameCore/HideAndSeek/ManyHideObject.h"

#include <stdexcept>

#include "Amble/Player.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace GameCore {

ENGINE_REGISTER(ManyHideObject, "GameCore.ManyHideObject").Base("GameCore.HideObject");

void ManyHideObject::Fields(Engine::FieldVisitor& f) {
    HideObject::Fields(f);
    f("_enterAnimPositions", _enterAnimPositions);
    f("_enterNextAnimPoint", _enterNextAnimPoint);
    f("_nextAnimId", _nextAnimId);
}

void ManyHideObject::PreAction() {
    Engine::Transform* best = nullptr;
    float bestDistance = 0;
    Amble::Player* p = MatchPlayer();
    // Without a player the distances are measured from the world origin, so a point is still
    // chosen.
    Engine::Vector3 from = p ? p->transform()->position() : Engine::Vector3::zero;
    for (const auto& point : _enterAnimPositions) {
        Engine::Transform* t = point.get();
        if (!t) continue;
        float d = Engine::Vector3::Distance(from, t->position());
        // The strict comparison lets the earlier point win a tie: distances 3, 2, 2 select the
        // second point.
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    if (!best) throw std::out_of_range("ManyHideObject: no entry point");
    _enterState.StartAnimPoint.Reset(best);
}

void ManyHideObject::EnterAnimationOver() {
    PlayerAnimController* anim = PlayerAnim();
    if (!anim) return;
    anim->Play(_enterNextAnimPoint.get(), _nextAnimId);
    anim->OnExitAnimation.Subscribe(GameCore::Action<>(this, &ManyHideObject::OnNextAnimationEnd));
}

void ManyHideObject::OnNextAnimationEnd() {
    // The subscription serves one animation; kept, it would run this handler again at the end of
    // later ones.
    if (PlayerAnimController* anim = PlayerAnim())
        anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &ManyHideObject::OnNextAnimationEnd));
    if (Amble::Player* p = MatchPlayer()) {
        p->ResetVelocity();
        SetPlayerCollider(false);
    }
}

}  // namespace GameCore
