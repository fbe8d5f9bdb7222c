#pragma once
// A wheeled rigid body the player pushes by walking into it and climbs onto with a tap. While
// the player stands in its trigger volume it probes its four sides: jammed against enough walls,
// the tap shoves it along the free side pointing most away from the player; otherwise the tap
// plays the player's climbing animation from the nearest start point. Its wheels creak while it
// rolls near the player, and the player's push force drops while the cart touches anything.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Cart/CartEditor.h"
#include "GameCore/InteractiveObject/Cart/DirectionForce.h"
#include "GameCore/InteractiveObject/Cart/FramePlayerCollision.h"
#include "GameCore/InteractiveObject/Cart/RayCollision.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class AudioSource;
class Rigidbody;
}  // namespace Engine
namespace Amble {
class RigidbodyPushModule;
}

namespace GameCore::InteractiveObject {

class VisualInteraction;

class Cart : public InteractiveBehaviour {
public:
    // The push force the player has while the cart touches anything.
    static constexpr float kContactPushForce = 5.0f;
    // The scripted animation of the climb.
    static constexpr const char* kClimbAnimation = "climbUpAnim";
    static constexpr const char* kWheelSound = "creakOfWheels";
    // Climb points this far or farther from the player are not taken.
    static constexpr float kMaxStarterDistance = 1000.0f;

    CartEditor _properties;
    float _rayDistance = 0.5f;
    Engine::Ref<BoolCellContainer> _canClickOnObj;
    int _requiredNumberWalls = 2;
    bool UpdateWallCollision = true;

    Engine::Ref<VisualInteraction> _visualInteraction;
    Engine::Ref<Engine::Rigidbody> _rb;
    Engine::Vector3 playerTransform;

    RayCollision _isLeftCoollision{DirectionForce::Left};
    RayCollision _isRightCoollision{DirectionForce::Right};
    RayCollision _isTopCoollision{DirectionForce::Forward};
    RayCollision _isBottonCoollision{DirectionForce::Backward};

    int _collisionCount = 0;
    Engine::Ref<Amble::RigidbodyPushModule> _rigidbodyPushModule;
    float _startPush = 0;
    Engine::Vector3 currentPosition, oldPosition;
    FramePlayerCollision lastFrameCollided;
    int differenceInFrame = 8;
    std::vector<Engine::Ref<Engine::Transform>> animStarters;
    float minDelta = 0.001f;
    Engine::Ref<Engine::AudioSource> audioSource;
    float audioStep = 0.05f;
    float maxVolume = 0;

    // The four side records in probe order: Left, Right, Forward, Backward.
    std::array<RayCollision*, 4> rows() { return {&_isLeftCoollision, &_isRightCoollision, &_isTopCoollision, &_isBottonCoollision}; }

    bool PlayerOnTrigger() const { return _playerOnTrigger; }
    // True when it was false also runs the entering step (the wheel sound starts silent).
    void set_PlayerOnTrigger(bool value);

    // Jam test on, and at least _requiredNumberWalls sides blocked.
    bool CheckTwoCollision();
    // The world direction of a side; the zero vector for any other value.
    Engine::Vector3 GetTransformByDir(DirectionForce dir) const;
    // The player within HeightDifference (vertically) of the first climb point.
    bool CanPlayerUseCartSpline() const;
    // A side is free when its probe hits nothing or a collider tagged "Player".
    bool CheckCollision(DirectionForce direction) const;
    void UpdateCollisions();
    // The free side pointing most away from the player; none when every side is blocked.
    std::optional<DirectionForce> GetFreeDirection();

    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClickOnObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    Engine::Transform* PlayerTransform() const;
    void Climb();
    void UpdateSound();
    bool HasSound() const;

    bool _playerOnTrigger = false;
};

}  // namespace GameCore::InteractiveObject
