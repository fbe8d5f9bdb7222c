/*
 * Replaces the player's movement while he is on a ladder and paces the climbing sounds. Initialize
 * subscribes OnBeforeFinalMovement to the player's event and OnDestroy removes it, with
 * subscribed_ keeping the two paired. The trigger callbacks switch _onLadder, which both the
 * movement handler and AfterUpdate test.
 */
#include "Amble/LadderModule.h"

#include "Amble/FootstepAsset.h"
#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Amble {

ENGINE_REGISTER(LadderModule, "Amble.LadderModule")
    .Base("Amble.PlayerModule")
    .Op("set_OnLadder", &LadderModule::set_OnLadder)
    .Op("EmitLadderSound", &LadderModule::EmitLadderSound);

void LadderModule::Fields(Engine::FieldVisitor& f) {
    PlayerModule::Fields(f);
    f("LadderLayerMask", LadderLayerMask);
    f("ClimbSpeed", ClimbSpeed);
    f("ClimbStepTimer", ClimbStepTimer);
}

Engine::Transform* LadderModule::TargetTransform() {
    if (!_targetTransform) _targetTransform.Reset(Engine::GameObject::Create("LadderModule")->transform());
    return _targetTransform.get();
}

void LadderModule::Initialize() {
    StepTimer = 0;
    // The flag keeps a repeated Initialize from subscribing the handler a second time.
    if (Amble::Player* p = Player(); p && !subscribed_) {
        p->BeforeFinalMovement.Subscribe(
            Player::BeforeFinalMovementHandler(this, &LadderModule::OnBeforeFinalMovement));
        subscribed_ = true;
    }
    _onLadder = false;
}

void LadderModule::OnDestroy() {
    if (!subscribed_) return;
    if (Amble::Player* p = Player())
        p->BeforeFinalMovement.UnSubscribe(
            Player::BeforeFinalMovementHandler(this, &LadderModule::OnBeforeFinalMovement));
    subscribed_ = false;
}

void LadderModule::OnTriggerEnter(Engine::Collider* other) {
    if (other && other->CompareTag("Ladder")) _onLadder = true;
}

void LadderModule::OnTriggerExit(Engine::Collider* other) {
    if (other && other->CompareTag("Ladder")) _onLadder = false;
}

void LadderModule::OnBeforeFinalMovement(Engine::Vector3) {
    Amble::Player* p = Player();
    Engine::Camera* cam = Camera();
    // Enabled is tested here because this call arrives through the event, not through the Player
    // loop that skips disabled modules.
    if (!Enabled() || !_onLadder || !p || !cam) return;
    Engine::Vector3 input = InputManager::MovementInput();
    Engine::Transform* view = cam->transform();
    Engine::Vector3 direction = view->right() * input.x + view->forward() * input.z;
    float len = direction.magnitude();
    // Diagonal input must not climb faster: an input of 1 on both axes has length 1.41 and is
    // scaled back to 1 before ClimbSpeed applies. Without input the direction is zero, which
    // avoids dividing by zero and holds the player in place.
    direction = len > 1e-5f ? direction / len : Engine::Vector3::zero;
    oldCamPos = direction * ClimbSpeed;
    p->FinalMovement = oldCamPos;
}

void LadderModule::AfterUpdate() {
    if (!_onLadder) return;
    Amble::Player* p = Player();
    if (!p) return;
    // The timer starts at 0, so the first step sounds at once. After that it falls with the actual
    // speed: at 3 units per second and a ClimbStepTimer of 1, a step comes about every third of a
    // second, and standing still stops the count.
    if (StepTimer <= 0) {
        EmitLadderSound();
        StepTimer += ClimbStepTimer;
    } else if (ClimbStepTimer > 0) {
        StepTimer -= p->Velocity().magnitude() / ClimbStepTimer * Engine::Time::deltaTime();
    }
}

void LadderModule::EmitLadderSound() {
    Amble::Player* p = Player();
    if (!p || p->Footstep().GlobalVolume() <= 0 || !p->Footstep().Asset()) return;
    FootstepAsset* asset = p->Footstep().Asset().get();
    FootstepAsset::Data* data = p->CurrentFootstepData();
    // Unlike Player::EmitFootstepSound, a surface without an entry is passed over quietly instead
    // of throwing.
    if (!data || asset->walkVolume <= 0) return;
    GameCore::PlaySettings settings(data->footstepSoundId, GameCore::SoundCategory::Environment);
    settings.initiator.Reset(transform());
    settings.DDDLevel = 1;
    settings.relVolume = asset->walkVolume;
    GameCore::AudioManager::Play(settings);
}

}  // namespace Amble
