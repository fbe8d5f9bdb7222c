/*
 * Works as an enter/exit pair around a crouching player's character controller. Entry stores the
 * old skin width in characterWight and the controller in changed_, and exit uses that pair without
 * looking at the crouch state again. A player who walked in standing leaves changed_ empty, so
 * exit does nothing.
 */
#include "GameCore/TriggerAreas/PlayerSkinWigth.h"

#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(PlayerSkinWigth, "GameCore.PlayerSkinWigth").Base("Engine.Behaviour");

void PlayerSkinWigth::Fields(Engine::FieldVisitor& f) { f("targetWight", targetWight); }

void PlayerSkinWigth::OnTriggerEnter(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    auto* player = other->GetComponentInParent<Amble::Player>();
    if (!player || !player->IsCrouching()) return;
    auto* cc = other->GetComponentInChildren<Engine::CharacterController>();
    if (!cc) return;
    // Read before the write below, otherwise exit would put back targetWight.
    characterWight = cc->skinWidth();
    cc->set_skinWidth(targetWight);
    changed_.Reset(cc);
}

void PlayerSkinWigth::OnTriggerExit(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    Engine::CharacterController* cc = changed_.get();
    if (!cc) return;
    cc->set_skinWidth(characterWight);
    changed_.Reset();
}

}  // namespace GameCore
