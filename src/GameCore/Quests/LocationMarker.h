#pragma once
#include <memory>

#include "GameCore/Quests/LocationData.h"
#include "engine/core/Component.h"

namespace GameCore {

// Holds one room's record; item spots look for the nearest one on themselves or their ancestors.
class LocationMarker : public Engine::Behaviour {
public:
    std::shared_ptr<LocationData> location = std::make_shared<LocationData>();

    void Fields(Engine::FieldVisitor& f) override { f("location", *location); }
};

}  // namespace GameCore
