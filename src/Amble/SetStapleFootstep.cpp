/*
 * Keeps the staple asset on the player by checking on every stay callback, not just on entry, so a
 * change inside the volume, such as leaving the water, is answered by the next one.
 */
#include "Amble/SetStapleFootstep.h"

#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Amble {

ENGINE_REGISTER(SetStapleFootstep, "Amble.SetStapleFootstep").Base("Engine.Behaviour");

void SetStapleFootstep::Fields(Engine::FieldVisitor& f) { f("stapleFootstepAsset", stapleFootstepAsset); }

void SetStapleFootstep::OnTriggerStay(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || !player || !footstepController) return;
    // Swimming is tested first, so it restores footstepAsset even over silenced steps.
    if (player->IsSwimming()) {
        footstepController->SetFootstepAsset(footstepAsset);
        return;
    }
    std::shared_ptr<FootstepAsset> current = footstepController->GetFootstepAsset();
    // Silenced steps (no asset) stay silent until their silencer gives them back.
    if (!current) return;
    // Skips the call when the asset is already set.
    if (current != stapleFootstepAsset) footstepController->SetFootstepAsset(stapleFootstepAsset);
}

}  // namespace Amble
