#pragma once
// Flips the water surface and its colour when the main camera dives under it, checked on every
// physics step while something stays in this trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace GameCore {

class WaterZoneMaterialFlipper : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> waterMaterialTransform;
    Engine::Color colorOver{1, 1, 1, 1};
    Engine::Color colorUnder{1, 1, 1, 1};
    bool IsUnder() const { return isUnder; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerStay(Engine::Collider* other) override;

private:
    bool isUnder = false;
};

}  // namespace GameCore
