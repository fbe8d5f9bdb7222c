#pragma once
#include "engine/core/EngineFields.h"
#include "engine/math/Math.h"

namespace GameCore::Item {

// The pose of a kind's model under the hand view's anchor.
class TransformHand {
public:
    Engine::Vector3 Position = Engine::Vector3::zero;
    Engine::Quaternion Rotation = Engine::Quaternion::identity;

    void Fields(Engine::FieldVisitor& f) {
        f("Position", Position);
        f("Rotation", Rotation);
    }
};

}  // namespace GameCore::Item
