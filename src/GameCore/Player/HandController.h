#pragma once
// An authored marker holding where a held item sits; no code reads it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore {

class HandController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> TargetItemPosition;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
