/*
 * Plays the player's death by fire as one timed sequence. Both the trigger volume and outside
 * callers go through StartDeath, whose started_ flag lets a single run through. Burning does the
 * immediate part: controls, screen, flames and scream. CameraProcess then switches cameras step by
 * step and finally reports the burned player to the GameManager.
 */
#include "GameCore/InteractiveObject/Trap/BonfireDeath.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Core/UIManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(BonfireDeath, "GameCore.InteractiveObject.BonfireDeath").Base("Engine.Behaviour");

void BonfireDeath::Fields(Engine::FieldVisitor& f) {
    f("flameParticles", flameParticles);
    f("startAnimDelay", startAnimDelay);
    f("shakingCameraType", shakingCameraType);
    f("shakingTime", shakingTime);
    f("deadCameraType", deadCameraType);
    f("deadTime", deadTime);
}

void BonfireDeath::OnTriggerEnter(Engine::Collider* other) {
    // Liveness is tested first, so the tag is never read from a dead collider.
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    StartDeath();
}

void BonfireDeath::StartDeath() {
    // Once per fire: the trap lights it where the player stands, and the volume's entry that
    // follows must not end the match a second time.
    if (started_) return;
    // Set before anything else happens and not cleared in this class, so a second call on the same
    // fire returns early.
    started_ = true;
    Burning();
    StartRoutine(CameraProcess());
}

void BonfireDeath::Burning() {
    if (auto* adapters = UI::Adapter::AdaptersConfig::Inst()) adapters->set_ControlEnabled(false);
    UI::UIManager::OpenScreen(UI::ScreenStateEnum::InGameKilling);
    if (Engine::ParticleSystem* flames = flameParticles.get()) {
        flames->emission().rateOverTime = kFlameRate;
        flames->main().duration = kFlameDuration;
    }
    PlaySettings scream("playerBonefireDeath", SoundCategory::Player);
    scream.delay = kScreamDelay;
    AudioManager::Play(scream);
}

// With the default delays the shaking camera comes at 0.25 s, the dead camera at 1.75 s and
// PlayerBurned at 2.15 s.
Engine::Routine BonfireDeath::CameraProcess() {
    co_await Engine::WaitForSeconds{startAnimDelay};
    if (GameManager* gm = GameManager::Instance())
        if (Engine::GameObject* itemCamera = gm->ItemCamera.get()) itemCamera->SetActive(false);
    VirtualCameraCollection::ActiveCamera(shakingCameraType);
    co_await Engine::WaitForSeconds{shakingTime};
    VirtualCameraCollection::ActiveCamera(deadCameraType);
    co_await Engine::WaitForSeconds{deadTime};
    // The manager is fetched again rather than kept across the waits, since it may have gone in
    // the meantime.
    if (GameManager* gm = GameManager::Instance()) gm->PlayerBurned();
}

}  // namespace GameCore::InteractiveObject
