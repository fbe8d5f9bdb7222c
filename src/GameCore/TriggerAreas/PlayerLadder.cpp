#include "GameCore/TriggerAreas/PlayerLadder.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(PlayerLadder, "GameCore.PlayerLadder").Base("Engine.Behaviour");

void PlayerLadder::Start() {
    // _ladderModule = the LadderModule of GameReference::Player() goes here.
}

void PlayerLadder::OnTriggerEnter(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) SetOnLadder(true);
}

void PlayerLadder::OnTriggerExit(Engine::Collider* other) {
    if (Engine::Alive(other) && other->CompareTag("Player")) SetOnLadder(false);
}

void PlayerLadder::SetOnLadder(bool value) {
    onLadder_ = value;
    // _ladderModule->OnLadder = value goes here.
}

}  // namespace GameCore
