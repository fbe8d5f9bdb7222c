#pragma once
// A headless engine with physics, stepped one fixed step a frame, and helpers that build the
// small scenes of these tests in code: trigger volumes, a player on a character controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineHarness.h"

namespace CellsTests {

using Engine::GameObject;
using Engine::Vector3;

class CellsFixture : public ::testing::Test {
protected:
    CellsFixture() : h(Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 12345}) {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
    }

    // A container on an object of its own, created active (so already awake).
    GameCore::BoolCellContainer* Container(bool value = false, const std::string& name = "Cell") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* c = go->AddComponent<GameCore::BoolCellContainer>();
        c->Value = value;
        go->SetActive(true);
        return c;
    }

    // A static 2 m trigger cube centred at position.
    GameObject* Volume(const Vector3& position, const std::string& name = "Volume") {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->set_size(Vector3(2, 2, 2));
        box->set_isTrigger(true);
        return go;
    }

    // The player's body: a character controller tagged "Player", feet at position.
    Engine::CharacterController* Player(const Vector3& position) {
        GameObject* go = GameObject::Create("Player");
        go->set_tag("Player");
        go->transform()->set_position(position);
        auto* cc = go->AddComponent<Engine::CharacterController>();
        cc->set_radius(0.4f);
        cc->set_height(1.8f);
        cc->set_center(Vector3(0, 0.9f, 0));
        cc->set_minMoveDistance(0.0f);
        return cc;
    }

    // A small kinematic box, which triggers report like any body.
    GameObject* Crate(const Vector3& position, const std::string& tag = "Untagged") {
        GameObject* go = GameObject::Create("Crate");
        go->set_tag(tag);
        go->transform()->set_position(position);
        go->AddComponent<Engine::BoxCollider>()->set_size(Vector3(0.4f, 0.4f, 0.4f));
        auto* rb = go->AddComponent<Engine::Rigidbody>();
        rb->set_isKinematic(true);
        rb->set_useGravity(false);
        return go;
    }

    // Walks the controller to the point (height kept) in one move, then runs a frame.
    void WalkTo(Engine::CharacterController* cc, const Vector3& point) {
        Vector3 from = cc->transform()->position();
        cc->Move(Vector3(point.x - from.x, 0, point.z - from.z));
        h.Step();
    }

    Engine::Testing::EngineHarness h;
};

}  // namespace CellsTests
