/*
 * Brings up the item system of a scene. Awake publishes the instance and creates the presenter and
 * inventory, through which other code then reaches items and their copies.
 */
#include "GameCore/Item/StartUp.h"

#include <exception>

#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTemplateCollector.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(StartUp, "GameCore.Item.StartUp").Base("Engine.Behaviour");

// Constructor and destructor are defined here because the unique_ptr members need the complete
// presenter and inventory types, which the header only declares.
StartUp::StartUp() = default;
StartUp::~StartUp() = default;

void StartUp::Fields(Engine::FieldVisitor& f) {
    f("itemItemGenerator", itemItemGenerator);
    f("_configItemsCollection", _configItemsCollection);
    f("_itemTemplateCollector", _itemTemplateCollector);
}

ItemTag* StartUp::FindItemTag(int itemId) {
    StartUp* root = Instance();
    if (!root || !root->ItemPresenter()) return nullptr;
    try {
        // The presenter throws for an unknown id as well as for a lost copy; both become null
        // here.
        return root->ItemPresenter()->GetItemTagById(itemId);
    } catch (const std::exception&) {
        return nullptr;  // its scene copy is gone
    }
}

void StartUp::Awake() {
    instance_.Reset(this);
    presenter_ = std::make_unique<::GameCore::Item::ItemPresenter>();
    inventory_ = std::make_unique<::GameCore::Item::Inventory>();
    // Marked last, so the presenter and inventory exist once the element counts as loaded.
    GameLoadManager::MarkLoaded(GameLoadManager::GameElements::StartUp);
}

}  // namespace GameCore::Item
