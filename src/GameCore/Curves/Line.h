#pragma once
// Two authored points of a straight guide line; an editing aid with no behaviour.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace GameCore {

class Line : public Engine::Behaviour {
public:
    Engine::Vector3 p0;
    Engine::Vector3 p1;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
