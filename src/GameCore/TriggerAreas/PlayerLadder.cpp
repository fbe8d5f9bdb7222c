/*
 * Reports the player's presence in a ladder's trigger volume to the ladder module. Start looks the
 * module up once, and both trigger callbacks go through SetOnLadder, which keeps a local copy of
 * the state.
 */
#include "GameCore/TriggerAreas/PlayerLadder.h"

#include "Amble/LadderModule.h"
#include "Amble/Player.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(PlayerLadder, "GameCore.PlayerLadder").Base("Engine.Behaviour");

void PlayerLadder::Start() {
    // If the root, the player or the module is missing, the reference stays empty.
    if (GameReference* root = GameReference::Inst())
        if (Amble::Player* player = root->Player()) _ladderModule = player->GetComponent<Amble::LadderModule>();
}

void PlayerLadder::OnTriggerEnter(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) SetOnLadder(true);
}

void PlayerLadder::OnTriggerExit(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) SetOnLadder(false);
}

void PlayerLadder::SetOnLadder(bool value) {
    // Recorded before the module is checked, so onLadder() answers correctly even without one.
    onLadder_ = value;
    if (Amble::LadderModule* ladder = _ladderModule.get()) ladder->set_OnLadder(value);
}

}  // namespace GameCore
