#include "Amble/SetWoodFootstep.h"

#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Amble {

ENGINE_REGISTER(SetWoodFootstep, "Amble.SetWoodFootstep").Base("Engine.Behaviour");

void SetWoodFootstep::Fields(Engine::FieldVisitor& f) { f("woodFootstepAsset", woodFootstepAsset); }

void SetWoodFootstep::OnTriggerEnter(Engine::Collider* other) {
    // A box or the bot on the stairs must not take the player's steps.
    if (!other || !other->CompareTag("Player")) return;
    player.Reset(other->GetComponent<Player>());
    footstepController.Reset(other->GetComponent<FootstepController>());
    if (!player || !footstepController) return;
    footstepAsset = footstepController->GetFootstepAsset();
    footstepController->SetFootstepAsset(woodFootstepAsset);
}

void SetWoodFootstep::OnTriggerExit(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || !footstepController) return;
    footstepController->SetFootstepAsset(footstepAsset);
}

}  // namespace Amble
