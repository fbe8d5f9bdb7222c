/*
 * Gives each test its own Runtime, built in SetUp and destroyed in TearDown, with a PhysicsWorld
 * added as a module. The scene helpers create objects and return raw pointers to them or their
 * components, and simulated time passes only when a test calls Frames or Walk. A Recorder added to
 * an object keeps what its physics callbacks report, so a test steps the scene first and then
 * counts entries.
 */
#pragma once
// A runtime with the physics module and helpers that build small scenes in code. Every frame
// is exactly one fixed step (0.02 s), so scenes advance deterministically.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace PhysicsTest {

using namespace Engine;

constexpr float kStep = 0.02f;
// Starts from the source directory given at compile time, so the path does not depend on where the
// test program is started.
inline const std::string kSettings = std::string(HH_SOURCE_DIR) + "/assets/settings/physics.json";

// Logs every physics message it receives, as "Kind:OtherName".
class Recorder : public Behaviour {
public:
    std::vector<std::string> log;
    // Filled by enter messages only; an exit adds just its log entry.
    std::vector<Collision> collisions;
    std::vector<ControllerColliderHit> hits;
    // Gets one tag for each trigger message and none for collisions, so its indices match those of
    // log only while no collision has been logged.
    std::vector<std::string> otherTags;

    void OnTriggerEnter(Collider* c) override { Add("TriggerEnter", c); }
    void OnTriggerStay(Collider* c) override { Add("TriggerStay", c); }
    void OnTriggerExit(Collider* c) override { Add("TriggerExit", c); }
    void OnCollisionEnter(const Collision& c) override {
        // A collision without a collider is still logged, with "?" in place of the name.
        log.push_back("CollisionEnter:" + (c.collider() ? c.collider()->name() : std::string("?")));
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override {
        log.push_back("CollisionExit:" + (c.collider() ? c.collider()->name() : std::string("?")));
    }
    void OnControllerColliderHit(const ControllerColliderHit& h) override { hits.push_back(h); }

    // Compares whole entries: "TriggerEnter:Box" does not count "TriggerEnter:Box2".
    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& l : log)
            if (l == entry) ++n;
        return n;
    }
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix without scanning the rest of the entry.
    int CountPrefix(const std::string& prefix) const {
        int n = 0;
        for (auto& l : log)
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    void Clear() {
        log.clear();
        collisions.clear();
        hits.clear();
        otherTags.clear();
    }

private:
    // Needs a non-null collider, unlike the collision handlers. Name and tag are copied while the
    // message is handled, so the entries outlive the other object.
    void Add(const char* kind, Collider* c) {
        log.push_back(std::string(kind) + ":" + c->name());
        otherTags.push_back(c->gameObject()->tag());
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt = std::make_unique<Runtime>();
        rt->AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{kSettings}));
        // Borrowed: the runtime owns the module, so this pointer is good only until TearDown
        // resets rt.
        world = rt->GetModule<PhysicsWorld>();
    }
    void TearDown() override { rt.reset(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(kStep);
    }

    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size,
                    const Quaternion& rotation = Quaternion::identity) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        go->AddComponent<BoxCollider>()->set_size(size);
        return go;
    }
    // A 40 × 1 × 40 slab whose top is at y = top.
    GameObject* Floor(float top = 0.0f, const std::string& name = "Floor") {
        // The slab is 1 m thick and placed by its centre, hence half a metre below its top: top =
        // 0 puts it at y = -0.5.
        return Box(name, Vector3(0, top - 0.5f, 0), Vector3(40, 1, 40));
    }
    GameObject* Sphere(const std::string& name, const Vector3& position, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        go->AddComponent<SphereCollider>()->set_radius(radius);
        return go;
    }
    // A player-like controller with its feet at position.
    CharacterController* Controller(const Vector3& position, const std::string& name = "Player") {
        GameObject* go = GameObject::Create(name);
        go->set_tag("Player");
        go->transform()->set_position(position);
        auto* cc = go->AddComponent<CharacterController>();
        cc->set_radius(0.4f);
        cc->set_height(1.8f);
        // Half the height of 1.8, so the capsule runs from the object's position up to 1.8 m above
        // it.
        cc->set_center(Vector3(0, 0.9f, 0));
        cc->set_skinWidth(0.05f);
        cc->set_stepOffset(0.3f);
        cc->set_slopeLimit(45.0f);
        cc->set_minMoveDistance(0.0f);
        return cc;
    }
    // Moves a controller by total in n equal moves, one frame each, as a walking player does.
    void Walk(CharacterController* cc, const Vector3& total, int n, float gravityPerMove = -0.05f) {
        for (int i = 0; i < n; ++i) {
            // Only total is shared out over the moves; gravityPerMove is added whole to each. Ten
            // moves at the default ask for 0.5 m downwards in all. With n = 0 nothing moves and no
            // frame runs.
            cc->Move(total / static_cast<float>(n) + Vector3(0, gravityPerMove, 0));
            Frames(1);
        }
    }

    std::unique_ptr<Runtime> rt;
    PhysicsWorld* world = nullptr;
};

}  // namespace PhysicsTest
