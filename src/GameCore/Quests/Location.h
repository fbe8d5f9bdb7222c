#pragma once
// A room trigger volume of the match scene; the argument of the room-entering events. It handles
// no triggers itself.
#include <memory>

#include "GameCore/Quests/LocationData.h"
#include "engine/core/Component.h"

namespace GameCore {

class Location : public Engine::Behaviour {
public:
    std::shared_ptr<LocationData> locationData = std::make_shared<LocationData>();

    void Fields(Engine::FieldVisitor& f) override { f("locationData", *locationData); }
};

}  // namespace GameCore
