/*
 * Gives navigation tests their small worlds: Geometry gathers triangles through chained calls, and
 * NavFixture runs a runtime with a NavigationWorld on a clock moved by hand. Build hands the
 * triangles to that world and makes the mesh, after which agents can be placed and paths asked
 * for. Volumes have to exist before the build that is to mark them, while links can change
 * afterwards. Frame moves clock and runtime by the same step, and StepUntil repeats it until a
 * condition holds.
 */
#pragma once
// Small worlds built from raw triangles, and a runtime with the navigation module.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavigationWorld.h"

namespace NavTest {

using namespace Engine;

struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // A horizontal rectangle at height y.
    Geometry& Floor(float x0, float z0, float x1, float z1, float y = 0) {
        // Taken before the insert, so the indices of a chained piece point at its own corners: a
        // second Floor starts at 4.
        int b = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}});
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        return *this;
    }
    // A closed box.
    Geometry& Box(const Vector3& lo, const Vector3& hi) {
        int b = static_cast<int>(vertices.size());
        // The bits of k choose the side on each axis, 1 for x, 2 for y and 4 for z: corner 5 is
        // (hi.x, lo.y, hi.z).
        for (int k = 0; k < 8; ++k)
            vertices.push_back({(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z});
        const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
        for (auto& f : faces) indices.insert(indices.end(), {b + f[0], b + f[1], b + f[2], b + f[0], b + f[2], b + f[3]});
        return *this;
    }
    // Steps rising along +x from x0, each `rise` higher and `run` deep, across z0..z1.
    Geometry& Stairs(float x0, float z0, float z1, int steps, float run, float rise) {
        // Each step is a box standing on y 0, so no gap opens under it. Ten steps of run 0.3 and
        // rise 0.15 from x 4 end at x 7, y 1.5.
        for (int i = 0; i < steps; ++i)
            Box({x0 + run * static_cast<float>(i), 0, z0}, {x0 + run * static_cast<float>(i + 1), rise * static_cast<float>(i + 1), z1});
        return *this;
    }
};

class NavFixture : public ::testing::Test {
protected:
    NavFixture()
        : rt_(RuntimeOptions{.assetsRoot = HH_SOURCE_DIR "/assets", .realClock = &clock_}) {
        // The runtime takes ownership, so world_ is a borrowed pointer fetched back after the
        // module is added.
        rt_.AddModule(std::make_unique<NavigationWorld>());
        world_ = rt_.GetModule<NavigationWorld>();
        Debug::Clear();
    }

    void Build(const Geometry& g) {
        world_->AddTriangles(g.vertices, g.indices);
        // A failed assertion leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(world_->Build()) << world_->LastBuildError();
    }

    NavMeshAgent* MakeAgent(const Vector3& at, const std::string& name = "agent") {
        // The position is set before the agent component is added, so the agent starts out at the
        // given place.
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(at);
        return go->AddComponent<NavMeshAgent>();
    }

    NavMeshLink* MakeLink(const Vector3& at, const Vector3& start, const Vector3& end, int area) {
        GameObject* go = GameObject::Create("link");
        go->transform()->set_position(at);
        auto* l = go->AddComponent<NavMeshLink>();
        l->set_startPoint(start);
        l->set_endPoint(end);
        l->set_area(area);
        return l;
    }

    NavMeshModifierVolume* MakeVolume(const Vector3& at, const Vector3& size, int area) {
        GameObject* go = GameObject::Create("volume");
        go->transform()->set_position(at);
        auto* v = go->AddComponent<NavMeshModifierVolume>();
        v->set_center(Vector3::zero);
        v->set_size(size);
        v->set_area(area);
        return v;
    }

    void Frame(float dt = 1.0f / 60.0f) {
        clock_.Advance(dt);
        rt_.Frame(dt);
    }
    // Frames until done() holds; the number of frames run, or -1 when maxFrames passed first.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 3000, float dt = 1.0f / 60.0f) {
        // The condition is tested before each frame, so 0 means it held already, and once more
        // after the last one. Tests also use it to look at every step.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            Frame(dt);
        }
        return done() ? maxFrames : -1;
    }

    static float Flat(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x, dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    // Declared before rt_, which holds its address: the clock is constructed first and destroyed
    // last.
    ManualRealClock clock_;
    Runtime rt_;
    NavigationWorld* world_ = nullptr;
};

}  // namespace NavTest
