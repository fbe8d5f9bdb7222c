#pragma once
// The match scene's root of the item system: creates the presenter and the inventory when it
// is created, before any component of the scene starts, and marks the barrier element StartUp.
#include <memory>

#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

class ConfigItemsCollection;
class Inventory;
class ItemGenerator;
class ItemPresenter;
class ItemTag;
class ItemTemplateCollector;

class StartUp : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    StartUp();
    ~StartUp() override;

    // The scene's instance; none once it is destroyed.
    static StartUp* Instance() { return instance_.get(); }
    // The scene copy of the item with that id; none without a running item system or once the
    // copy is gone.
    static ItemTag* FindItemTag(int itemId);

    ::GameCore::Item::Inventory* Inventory() const { return inventory_.get(); }
    ::GameCore::Item::ItemGenerator* ItemGenerator() const { return itemItemGenerator.get(); }
    ::GameCore::Item::ConfigItemsCollection* ConfigItemsCollection() const { return _configItemsCollection.get(); }
    ::GameCore::Item::ItemTemplateCollector* ItemTemplateCollector() const { return _itemTemplateCollector.get(); }
    ::GameCore::Item::ItemPresenter* ItemPresenter() const { return presenter_.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;

    Engine::Ref<::GameCore::Item::ItemGenerator> itemItemGenerator;
    Engine::Ref<::GameCore::Item::ConfigItemsCollection> _configItemsCollection;
    Engine::Ref<::GameCore::Item::ItemTemplateCollector> _itemTemplateCollector;

private:
    static inline Engine::Ref<StartUp> instance_;
    std::unique_ptr<::GameCore::Item::ItemPresenter> presenter_;
    std::unique_ptr<::GameCore::Item::Inventory> inventory_;
};

}  // namespace GameCore::Item
