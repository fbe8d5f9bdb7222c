/*
 * Gives render tests a runtime with one RenderWorld module, a way to build an object with a
 * component, and stepping in fixed frames of 1/60 second.
 */
#pragma once
// A runtime with a render world, objects built in code.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        auto w = std::make_unique<Engine::RenderWorld>();
        // Taken before the move: the runtime owns the world from then on, and this pointer merely
        // borrows it.
        world = w.get();
        rt.AddModule(std::move(w));
    }
    template <class T>
    T* Make(const std::string& name, Engine::GameObject** out = nullptr) {
        auto* go = Engine::GameObject::Create(name);
        if (out) *out = go;
        return go->AddComponent<T>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Frame(1.0f / 60.0f);
    }

    Engine::Runtime rt;
    Engine::RenderWorld* world = nullptr;
};

inline void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
