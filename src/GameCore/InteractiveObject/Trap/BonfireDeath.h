#pragma once
// A fire that burns the player: the control taken, the killing screen, the flames and the
// scream, while the view shakes, turns to the dead camera and the match ends burned. Started
// by the red-room trap or by the player walking into the fire's trigger volume; each fire
// burns the player once.
#include "GameCore/VirtualCamera/VirtualCamType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class ParticleSystem;
}

namespace GameCore::InteractiveObject {

class BonfireDeath : public Engine::Behaviour {
public:
    static constexpr float kFlameRate = 20.0f;     // particles per second
    static constexpr float kFlameDuration = 10.0f;  // seconds
    static constexpr float kScreamDelay = 0.5f;

    Engine::Ref<Engine::ParticleSystem> flameParticles;
    float startAnimDelay = 0.25f;
    VirtualCamType shakingCameraType = VirtualCamType::BonefireShaking;
    float shakingTime = 1.5f;
    VirtualCamType deadCameraType = VirtualCamType::BonefireDead;
    float deadTime = 0.4f;

    void StartDeath();
    bool IsStarted() const { return started_; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void Burning();
    Engine::Routine CameraProcess();

    bool started_ = false;
};

}  // namespace GameCore::InteractiveObject
