#pragma once
// The physics module: a Bullet world holding the colliders and bodies of the current runtime.
// Stepped once per fixed step; after each step it sends the trigger and collision messages.
// Bullet stays inside the module's sources.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"

class btDiscreteDynamicsWorld;

namespace Engine {

class Collider;
class Rigidbody;
class CharacterController;

struct PhysicsWorldOptions {
    // The settings file, under the assets root unless absolute. A missing file gives the
    // built-in defaults; a bad one is logged and gives the defaults too. Empty: defaults.
    std::string settingsPath = "settings/physics.json";
};

// What a character controller's sweep touched first.
struct ControllerSweepHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

class PhysicsWorld final : public EngineModule {
public:
    using Options = PhysicsWorldOptions;
    PhysicsWorld();
    explicit PhysicsWorld(Options options);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const char* ModuleName() const override { return "physics"; }
    void OnFixedStep(float dt) override;
    void OnShutdown() override;

    // The current runtime's physics world, or null.
    static PhysicsWorld* Current();

    // Settings: layer names and tags go to the engine's layer table.
    const PhysicsSettings& settings() const;
    void ApplySettings(const PhysicsSettings& settings);
    // False (logged) when the file is missing or bad; the settings in force stay.
    bool LoadSettings(const std::string& path);

    Vector3 gravity() const;
    void set_gravity(const Vector3& g);
    bool queriesHitTriggers() const;
    void set_queriesHitTriggers(bool v);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    // Queries (see Physics). hit may be null.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    bool CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers);
    bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                      QueryTriggerInteraction triggers);
    // A ray against one collider, whatever its layer.
    bool RaycastCollider(const Collider* collider, const Ray& ray, float maxDistance, RaycastHit* hit);

    // Brings the colliders and bodies whose transforms moved since the last sync up to their
    // poses; the others are not looked at.
    void Sync();

    // Engine use: components join, leave and change.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ForgetCollider(const Collider* c);
    void ColliderChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);
    Vector3 BodyVelocity(const Rigidbody* rb) const;
    Vector3 BodyAngularVelocity(const Rigidbody* rb) const;
    void SetBodyVelocity(Rigidbody* rb, const Vector3& v, const Vector3& w);
    void SetBodySleeping(Rigidbody* rb, bool sleeping);
    bool BodySleeping(const Rigidbody* rb) const;

    // Engine use by the character controller: the first solid collider its capsule (cap centres
    // bottom/top, radius) meets moving by delta; hits it moves away from are skipped.
    bool SweepController(const CharacterController* cc, const Vector3& bottom, const Vector3& top, float radius,
                         const Vector3& delta, ControllerSweepHit& hit);
    // The solid colliders that the sweeps of one move of cc, inside the box lo-hi, can meet are
    // gathered once; until EndControllerMove its sweeps inside the box test only them.
    void BeginControllerMove(const CharacterController* cc, const Vector3& lo, const Vector3& hi);
    void EndControllerMove();
    // How far to push the capsule out of the solid colliders it overlaps (zero when free).
    Vector3 ControllerPenetration(const CharacterController* cc, const Vector3& bottom, const Vector3& top,
                                  float radius);

    // The Bullet world, for benchmarks and diagnostics.
    btDiscreteDynamicsWorld* NativeWorld();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
