#pragma once
// An object that wants one kind of item: tapped while the hand holds it, it takes the item into
// its holder (or only flips its state) and sets isActive; it can show a shadow of the wanted item
// while the player holds one, and give a placed item back when so authored.
#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemType.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Collider;
class Material;
}

namespace GameCore::Item {
class Inventory;
class ItemTag;
}

namespace GameCore::InteractiveObject::RequareObject {

class ItemRequareObject : public InteractiveBehaviour {
public:
    struct ItemRequareObjectEditor {
        bool CanPickUpItem = false;
        Item::ItemType TargetItemType = Item::ItemType::Key_Hall;
        std::string ErrorMessage;
        std::string SuccessMessage;
        bool CanShowItemMessage = false;
        bool GetItem = true;
        bool DisactiveItem = false;
        Engine::Ref<Engine::Transform> TargetTransform;
        Engine::Ref<Item::ItemTag> ItemTag;
        bool ViewItemShadow = false;
        std::shared_ptr<Engine::Material> TargetMaterialShadow;
        float NewSize = 1;

        void Fields(Engine::FieldVisitor& f);
    };

    ItemRequareObjectEditor _properties;
    Engine::Ref<BoolCellContainer> CanClick;
    Engine::Ref<BoolCellContainer> isActive;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Ref<Engine::GameObject> lighting;
    std::shared_ptr<Item::Item> _item;
    Engine::Ref<Item::ItemTag> _viewItemTag;
    Item::Inventory* _inventory = nullptr;

    const std::shared_ptr<Item::Item>& GetPlacedItem() const { return _item; }
    // Gives the placed item back into the inventory; a refused pick-up keeps it placed.
    void RevertItem();

    BoolCellContainer* CanClickOnObj() const override { return CanClick.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine RunForStart();
    Engine::Routine CheckItem();
    static Engine::Routine DisactivePlayer(Engine::Ref<Engine::GameObject> target);
    void OnCanClick(bool value);
    void PickItem();
    bool HoldsWanted() const;
    void ShowShadow(bool shown);

    Tidepool::Disposable canClickBinding_;
    Engine::RoutineHandle checkItem_;
};

}  // namespace GameCore::InteractiveObject::RequareObject
