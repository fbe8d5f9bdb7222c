/*
 * Stateless helpers that outline a capsule for debugging, test a layer against a mask and detect
 * blank text.
 */
#include "Amble/Extensions.h"

#include <algorithm>
#include <cctype>

#include "engine/render/DebugDraw.h"

namespace Amble {

void Extensions::GizmosDrawCapsule(const Engine::Vector3& center, float height, float radius, float visualRadius) {
    // Half the straight part: height 2 and radius 0.5 give 0.5. A capsule shorter than its two
    // caps is held at 0, so both spheres coincide.
    float half = std::max(0.0f, height - 2.0f * radius) / 2.0f;
    Engine::Vector3 top = center + Engine::Vector3(0, half, 0);
    Engine::Vector3 bottom = center - Engine::Vector3(0, half, 0);
    Engine::Color colour(0, 0.5f, 1, 1);
    Engine::DebugDraw::Sphere(top, visualRadius, colour);
    Engine::DebugDraw::Sphere(bottom, visualRadius, colour);
    const Engine::Vector3 sides[] = {Engine::Vector3::left, Engine::Vector3::forward, Engine::Vector3::right,
                                     Engine::Vector3::back};
    for (const Engine::Vector3& s : sides)
        Engine::DebugDraw::Line(top + s * visualRadius, bottom + s * visualRadius, colour);
}

bool Extensions::Contains(Engine::LayerMask mask, int layer) {
    // Rejected first, because shifting a 32-bit int by a negative count or by 32 and more is
    // undefined.
    if (layer < 0 || layer > 31) return false;
    int m = mask.value();
    // Adding the bit changes nothing only if it was already set: mask 5 with layer 2 stays 5, with
    // layer 1 it becomes 7.
    return m == (m | (1 << layer));
}

bool Extensions::IsNullOrWhitespace(const std::optional<std::string>& text) {
    if (!text) return true;
    // Empty text passes, as all_of holds for an empty range. The unsigned char parameter keeps
    // negative char values out of isspace.
    return std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Amble
