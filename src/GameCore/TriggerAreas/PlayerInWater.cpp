/*
 * Passes contact with water on to the player controller on the same object. Enter and exit set the
 * in-water state, while stay keeps the camera's own state up to date, as the camera can cross the
 * surface while the body remains in the water.
 */
#include "GameCore/TriggerAreas/PlayerInWater.h"

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace GameCore {

ENGINE_REGISTER(PlayerInWater, "GameCore.PlayerInWater").Base("Engine.Behaviour");

namespace {
bool IsWater(Engine::Collider* c) { return Engine::Alive(c) && c->CompareTag("Water"); }
}  // namespace

// Without a player component here the reference stays empty and the trigger callbacks do nothing.
void PlayerInWater::Awake() { _player.Reset(GetComponent<Amble::Player>()); }

void PlayerInWater::OnTriggerEnter(Engine::Collider* other) {
    if (!IsWater(other) || !_player) return;
    _player->set_InWater(true);
    AudioManager::Play(PlaySettings("playerInhale", SoundCategory::Player));
}

void PlayerInWater::OnTriggerStay(Engine::Collider* other) {
    if (!IsWater(other) || !_player) return;
    Engine::Camera* cam = Engine::Camera::main();
    // With no main camera this is false.
    _player->CameraInWater = cam && other->bounds().Contains(cam->transform()->position());
}

void PlayerInWater::OnTriggerExit(Engine::Collider* other) {
    if (!IsWater(other) || !_player) return;
    _player->set_InWater(false);
    // Cleared here as well because only a stay callback would otherwise update it.
    _player->CameraInWater = false;
}

}  // namespace GameCore
