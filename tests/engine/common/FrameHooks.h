#pragma once
// Calls back from the frame's phases, to act or look at a given moment.
#include <functional>

#include "engine/core/Component.h"

namespace TestFrame {
class Hooks : public Engine::Behaviour {
public:
    std::function<void()> onUpdate, onLate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLate) onLate();
    }
};
}  // namespace TestFrame
