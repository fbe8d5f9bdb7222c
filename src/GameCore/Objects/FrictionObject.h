#pragma once
// A damper for a rolling body: with enough contacts, each physics step takes a share of its
// velocity away, and a body slower than 0.01 m/s is stopped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace GameCore {

class FrictionObject : public Engine::Behaviour {
public:
    static constexpr float kStopSpeed = 0.01f;

    int _countCollisiosActiveFriction = 1;
    float _frictionPercent = 0.05f;
    Engine::Ref<Engine::Rigidbody> _rb;
    int _collisionCount = 0;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};

}  // namespace GameCore
