/*
 * Swaps the player's footstep asset on entering the trigger and puts the remembered one back on
 * leaving, both through the FootstepController of the entering object. The replacement comes from
 * the subclass's VolumeAsset.
 */
#include "Amble/FootstepVolume.h"

#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Amble {

void FootstepVolume::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    player.Reset(other->GetComponent<Player>());
    footstepController.Reset(other->GetComponent<FootstepController>());
    if (!player || !footstepController) return;
    // Must be read before the swap, or the volume would remember its own asset.
    footstepAsset = footstepController->GetFootstepAsset();
    footstepController->SetFootstepAsset(VolumeAsset());
}

void FootstepVolume::OnTriggerExit(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || !footstepController) return;
    footstepController->SetFootstepAsset(footstepAsset);
}

}  // namespace Amble
