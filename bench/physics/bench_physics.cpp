// Physics costs, side by side in one run:
//   an engine Raycast against a raw Bullet ray test on the same world (goal: at most 1.3×);
//   a Raycast right after one object moved against a clean one (goal: at most 1.5×);
//   one CharacterController.Move in a furnished room (the player makes 12-16 a frame).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// A house floor of 8 × 8 rooms, each with walls and furniture; the player in the middle room.
struct House {
    std::unique_ptr<Runtime> rt;
    PhysicsWorld* world = nullptr;
    CharacterController* player = nullptr;
    GameObject* door = nullptr;  // a box on a hinge that something moves every frame
    std::vector<std::pair<Vector3, Vector3>> rays;  // origin, direction
    int colliders = 0;

    GameObject* Box(const Vector3& p, const Vector3& size, float yaw = 0) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPositionAndRotation(p, Quaternion::Euler(0, yaw, 0));
        go->AddComponent<BoxCollider>()->set_size(size);
        ++colliders;
        return go;
    }

    House() {
        rt = std::make_unique<Runtime>();
        rt->AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{""}));
        world = rt->GetModule<PhysicsWorld>();
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        const float room = 6.0f;
        Box(Vector3(0, -0.5f, 0), Vector3(8 * room, 1, 8 * room));
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                Vector3 c((static_cast<float>(i) - 3.5f) * room, 0, (static_cast<float>(j) - 3.5f) * room);
                // Walls with a door gap, a ceiling.
                Box(c + Vector3(-room / 2, 1.5f, -1.5f), Vector3(0.2f, 3, room - 3));
                Box(c + Vector3(-room / 2, 1.5f, 2.25f), Vector3(0.2f, 3, 1.5f));
                Box(c + Vector3(0, 1.5f, -room / 2), Vector3(room, 3, 0.2f));
                Box(c + Vector3(0, 3.1f, 0), Vector3(room, 0.2f, room));
                // Furniture: tables, boxes, a ball, a pillar, a stair of three steps.
                for (int k = 0; k < 6; ++k) {
                    Vector3 p = c + Vector3((u(rng) - 0.5f) * (room - 2), 0, (u(rng) - 0.5f) * (room - 2));
                    Vector3 s(0.4f + u(rng), 0.3f + u(rng), 0.4f + u(rng));
                    Box(p + Vector3(0, s.y / 2, 0), s, u(rng) * 90);
                }
                GameObject* ball = GameObject::Create("Ball");
                ball->transform()->set_position(c + Vector3(1.5f, 0.3f, 1.5f));
                ball->AddComponent<SphereCollider>()->set_radius(0.3f);
                GameObject* pillar = GameObject::Create("Pillar");
                pillar->transform()->set_position(c + Vector3(-1.5f, 1.5f, 1.5f));
                pillar->AddComponent<CapsuleCollider>()->set_height(3.0f);
                for (int s = 0; s < 3; ++s)
                    Box(c + Vector3(2.0f, 0.1f + 0.2f * static_cast<float>(s), -2.0f + 0.3f * static_cast<float>(s)),
                        Vector3(1.0f, 0.2f + 0.4f * static_cast<float>(s), 0.3f));
                colliders += 2;
            }
        // A rug as a mesh collider in the middle room.
        std::vector<Vector3> v;
        std::vector<int> t;
        const int n = 16;
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x)
                v.emplace_back(-2.0f + 4.0f * static_cast<float>(x) / n, 0.01f, -2.0f + 4.0f * static_cast<float>(z) / n);
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                int i = z * (n + 1) + x;
                t.insert(t.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
            }
        GameObject::Create("Rug")->AddComponent<MeshCollider>()->SetMesh(v, t);
        ++colliders;
        GameObject* hinge = GameObject::Create("Hinge");
        hinge->transform()->set_position(Vector3(-9, 0, 0));
        door = Box(Vector3(0, 0, 0), Vector3(0.9f, 2.0f, 0.05f));
        door->transform()->SetParent(hinge->transform(), false);
        door->transform()->set_localPosition(Vector3(0.45f, 1.0f, 0));

        GameObject* p = GameObject::Create("Player");
        p->transform()->set_position(Vector3(3, 0.1f, 3));
        player = p->AddComponent<CharacterController>();
        player->set_center(Vector3(0, 0.9f, 0));
        player->set_height(1.8f);
        player->set_radius(0.35f);
        player->set_skinWidth(0.05f);
        player->set_minMoveDistance(0);
        for (int i = 0; i < 10; ++i) rt->Frame(0.02f);

        // Eye-height rays through the rooms, as the camera and the bot's eyes cast them.
        for (int i = 0; i < 256; ++i) {
            Vector3 o((u(rng) - 0.5f) * 40, 1.6f, (u(rng) - 0.5f) * 40);
            float a = u(rng) * 6.2831853f;
            rays.emplace_back(o, Vector3(std::cos(a), -0.2f * u(rng), std::sin(a)).normalized());
        }
    }
};

House& TheHouse() {
    static House house;
    return house;
}

void BM_EngineRaycast(benchmark::State& state) {
    House& h = TheHouse();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        auto& [o, d] = h.rays[i++ & 255];
        RaycastHit hit;
        hits += Physics::Raycast(o, d, hit, 20.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
    state.counters["colliders"] = h.colliders;
}
BENCHMARK(BM_EngineRaycast);

// The same rays, each right after the door's hinge turned a little.
void BM_RaycastAfterOneMoved(benchmark::State& state) {
    House& h = TheHouse();
    Transform* hinge = h.door->transform()->parent();
    size_t i = 0;
    int hits = 0;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.5f;
        hinge->set_localRotation(Quaternion::Euler(0, std::fmod(angle, 90.0f), 0));
        auto& [o, d] = h.rays[i++ & 255];
        RaycastHit hit;
        hits += Physics::Raycast(o, d, hit, 20.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAfterOneMoved);

void BM_BulletRaycast(benchmark::State& state) {
    House& h = TheHouse();
    btDiscreteDynamicsWorld* w = h.world->NativeWorld();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        auto& [o, d] = h.rays[i++ & 255];
        btVector3 from(o.x, o.y, o.z);
        Vector3 e = o + d * 20.0f;
        btVector3 to(e.x, e.y, e.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        w->rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BulletRaycast);

void BM_ControllerMove(benchmark::State& state) {
    House& h = TheHouse();
    CharacterController* cc = h.player;
    float t = 0;
    for (auto _ : state) {
        // A small step of a walk in circles near furniture, with the pull onto the ground.
        t += 0.05f;
        benchmark::DoNotOptimize(cc->Move(Vector3(std::cos(t) * 0.05f, -0.05f, std::sin(t) * 0.05f)));
    }
    state.counters["grounded"] = cc->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_ControllerMove)->Unit(benchmark::kMicrosecond);

// A frame's worth: something else moved first (the camera), then 16 moves.
void BM_ControllerFrame16Moves(benchmark::State& state) {
    House& h = TheHouse();
    CharacterController* cc = h.player;
    GameObject* camera = GameObject::Create("Camera");
    float t = 0;
    for (auto _ : state) {
        camera->transform()->set_position(Vector3(t, 1.6f, 0));
        for (int i = 0; i < 16; ++i) {
            t += 0.01f;
            cc->Move(Vector3(std::cos(t) * 0.01f, -0.01f, std::sin(t) * 0.01f));
        }
    }
}
BENCHMARK(BM_ControllerFrame16Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
