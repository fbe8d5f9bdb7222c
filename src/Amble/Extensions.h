#pragma once
// Small static helpers of the first-person controller (not GameCore::Extensions).
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace Amble {

class Extensions {
public:
    // Wire spheres at both ends of the capsule's straight part, joined by four lines.
    static void GizmosDrawCapsule(const Engine::Vector3& center, float height, float radius, float visualRadius);
    // The layer's bit is set in the mask.
    static bool Contains(Engine::LayerMask mask, int layer);
    // None, or nothing but white space.
    static bool IsNullOrWhitespace(const std::optional<std::string>& text);
    static bool IsNullOrWhitespace(const std::string& text) {
        return IsNullOrWhitespace(std::optional<std::string>(text));
    }
};

}  // namespace Amble
