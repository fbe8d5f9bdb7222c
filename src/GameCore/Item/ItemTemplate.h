#pragma once
#include "GameCore/Item/ItemType.h"
#include "GameCore/Item/TemplateType.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

// One authored template of a kind: its world object or its hand-view model.
class ItemTemplate {
public:
    ItemType Type = ItemType::Key_Hall;
    ::GameCore::Item::TemplateType TemplateType = ::GameCore::Item::TemplateType::Scene;
    Engine::Ref<Engine::GameObject> TemplateObject;

    void Fields(Engine::FieldVisitor& f) {
        f("Type", Type);
        f("TemplateType", TemplateType);
        f("TemplateObject", TemplateObject);
    }
};

}  // namespace GameCore::Item
