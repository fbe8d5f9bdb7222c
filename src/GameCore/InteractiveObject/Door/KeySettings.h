#pragma once
// The key lock of a door: the key kind, and how the key sits in the lock object and turns it.
#include "GameCore/Item/ItemType.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject::Door {

struct KeySettings {
    bool RequireKey = false;
    Engine::Ref<Engine::GameObject> targetObject;  // the lock: the key is parented to it and it turns
    Item::ItemType ItemType{};
    float KeySize = 0.75f;
    float Angle = 90;    // degrees of the turn
    float TimeAnim = 2;  // seconds of the turn

    void Fields(Engine::FieldVisitor& f) {
        f("RequireKey", RequireKey);
        f("targetObject", targetObject);
        f("ItemType", ItemType);
        f("KeySize", KeySize);
        f("Angle", Angle);
        f("TimeAnim", TimeAnim);
    }
};

}  // namespace GameCore::InteractiveObject::Door
