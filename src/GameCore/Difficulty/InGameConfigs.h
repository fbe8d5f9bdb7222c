#pragma once
// The match's tuning of a difficulty: tries, creak chances and the content placed in the house.
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameCore {

class InGameConfigs {
public:
    int InGameLife = 0;  // the tries of a match
    int InGameLifeCost_heart = 0;    // not read
    int InGameLifeCost_premium = 0;  // not read
    int FloorCreakChanceStand = 0;    // percent
    int FloorCreakChanceSitting = 0;  // percent
    int DoorCreakChance = 0;          // percent
    // Templates of the difficulty's interactive objects and furniture ("templates/....json").
    Engine::Ref<Engine::GameObject> InteractiveTemplate;
    Engine::Ref<Engine::GameObject> FurnitureTemplate;

    // The names other parts of the game use for the two templates.
    Engine::Ref<Engine::GameObject>& InteractivePrefab() { return InteractiveTemplate; }
    const Engine::Ref<Engine::GameObject>& InteractivePrefab() const { return InteractiveTemplate; }
    Engine::Ref<Engine::GameObject>& FurniturePrefab() { return FurnitureTemplate; }
    const Engine::Ref<Engine::GameObject>& FurniturePrefab() const { return FurnitureTemplate; }

    void Fields(Engine::FieldVisitor& f) {
        f("InGameLife", InGameLife);
        f("InGameLifeCost_heart", InGameLifeCost_heart);
        f("InGameLifeCost_premium", InGameLifeCost_premium);
        f("FloorCreakChanceStand", FloorCreakChanceStand);
        f("FloorCreakChanceSitting", FloorCreakChanceSitting);
        f("DoorCreakChance", DoorCreakChance);
        f("InteractiveTemplate", InteractiveTemplate);
        f("FurnitureTemplate", FurnitureTemplate);
    }
};

}  // namespace GameCore
