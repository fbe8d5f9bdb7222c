#pragma once
// The project's physics settings: layer names, tags, which layers collide, gravity and whether
// queries hit triggers. Authored as a JSON file (assets/settings/physics.json):
//   { "layers": { "0": "Default", "8": "InteractiveObject" },
//     "tags": ["Untagged", "Player"],
//     "ignoredLayerCollisions": [["Item", "Player"]],
//     "gravity": [0, -9.81, 0],
//     "queriesHitTriggers": true }
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

struct PhysicsSettings {
    std::array<std::string, 32> layers;
    std::vector<std::string> tags;
    // Bit j of row i: layers i and j collide.
    std::array<uint32_t, 32> collisionMatrix;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

    // The engine's built-in layers and tags, every layer colliding with every other.
    static PhysicsSettings Defaults();
    // Reads settings over the defaults; false with a message naming what is wrong.
    static bool Parse(std::string_view json, PhysicsSettings& out, std::string& error);
    static bool Load(const std::string& file, PhysicsSettings& out, std::string& error);

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
};

}  // namespace Engine
