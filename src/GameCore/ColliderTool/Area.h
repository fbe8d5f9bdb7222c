#pragma once
// One invisible wall drawn by level design: a ring of anchors on a floor level and a second
// ring Height above it. The first half of anchors is the lower ring, the second half the upper
// ring, in matching order.
#include <string>
#include <vector>

#include "engine/core/EngineFields.h"
#include "engine/math/Vector2.h"

namespace GameCore::ColliderTool {

struct Area {
    std::string Name = "Area";
    float Level = 0;
    float Height = 0;
    std::vector<Engine::Vector2> anchors;  // (x, z)

    void AddAnchor(const Engine::Vector2& point) { anchors.push_back(point); }
    // Removes the first equal point; nothing when there is none.
    void RemoveAnchor(const Engine::Vector2& point);

    void Fields(Engine::FieldVisitor& f) {
        f("Name", Name);
        f("Level", Level);
        f("Height", Height);
        f("anchors", anchors);
    }
};

}  // namespace GameCore::ColliderTool
