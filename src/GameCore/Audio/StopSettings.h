#pragma once
// A request to stop every pooled sound of an id, at once or with a fade-out.
#include <string>
#include <utility>

#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct StopSettings {
    StopSettings() = default;
    explicit StopSettings(std::string id, float fade = 0) : Id(std::move(id)), fadeOut(fade) {}

    std::string Id;
    float fadeOut = 0;  // seconds; 0 stops at once

    void Fields(Engine::FieldVisitor& f) {
        f("Id", Id);
        f("fadeOut", fadeOut);
    }
};

}  // namespace GameCore
