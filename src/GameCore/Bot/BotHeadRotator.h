#pragma once
// Turns the bot's neck toward the player's camera during a chase through a look-at constraint
// whose weight rises as the player comes into the rotator's forward and fades when the chase
// ends; a frozen bot holds its neck where it was.
#include "GameCore/Events/GameEvent.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Character {

class Bot;

class BotHeadRotator : public Engine::Behaviour {
public:
    float speed = 1;
    float deadAngle = 0;  // degrees
    float maxWeight = 1;  // 0..1
    Engine::Ref<Engine::LookAtConstraint> neckConstraint;
    bool isFreeze = false;
    Engine::Vector3 freezeRotation{0, 0, 0};  // the neck's local Euler angles at freezing

    bool LookAt() const { return lookAt_; }
    void set_LookAt(bool value) { lookAt_ = value; }
    // Switches the constraint off and stops looking.
    void ResetRotator();
    // The weight the constraint moves toward for a player that far off the forward, in degrees.
    float TargetWeight(float angle) const;

    void OnFreeze(bool freeze);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Transform* Neck() const;
    Engine::Transform* Target();
    Engine::Ref<Bot> bot_;
    Engine::Ref<Engine::Transform> target_;
    bool subscribed_ = false;
    bool lookAt_ = false;
};

}  // namespace Character
