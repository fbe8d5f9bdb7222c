/*
 * Keeps the hand view in step with the inventory. Start builds the hidden hand models and
 * subscribes to three events, which OnDestroy takes off again. An added item has its own world
 * object, its tag, parked under the hand point; a hand update then shows the kind's model, or that
 * tag when the kind has no model; a removal releases the tag. currentItem_ links these handlers,
 * as it tells the next update what to hide.
 */
#include "UI/InGame/UIHand.h"

#include <stdexcept>

#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemCreator.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/ItemTemplateCollector.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(UIHand, "UIHand").Base("Engine.Behaviour");

using GameCore::Item::Item;
using GameCore::Item::ItemTag;
using GameCore::Item::StartUp;

namespace {
// Throws instead of returning null, so callers can use the result at once. Start and OnDestroy
// test Instance() themselves, because a missing root is a normal case there.
StartUp& Root() {
    StartUp* root = StartUp::Instance();
    if (!root) throw std::out_of_range("UIHand: no item root");
    return *root;
}
}  // namespace

void UIHand::Fields(Engine::FieldVisitor& f) { f("_itemTransform", _itemTransform); }

// Only objects that carry a mesh renderer change layer; a parent without one keeps its own.
void UIHand::SetLayer(Engine::GameObject* go, Layer layer) {
    int l = Engine::LayerMask::NameToLayer(layer == Layer::InventoryLayer ? "Item" : "InteractiveObject");
    for (auto* r : go->GetComponentsInChildren<Engine::MeshRenderer>(true)) r->gameObject()->set_layer(l);
}

// A hand already registered is kept, so a second view does not replace it.
void UIHand::Awake() {
    // The hand view lives inside the player's template, out of the scene's reach: it introduces
    // itself to the match controller.
    if (GameCore::GameManager* manager = GameCore::GameManager::Instance())
        if (!manager->PlayerHand) manager->PlayerHand.Reset(this);
}

void UIHand::Start() {
    // Outside a match scene there is no item root and nothing to show.
    if (!StartUp::Instance()) return;
    StartUp& root = Root();
    if (auto* collector = root.ItemTemplateCollector())
        for (const auto& t : collector->Templates()) {
            if (t.TemplateType != GameCore::Item::TemplateType::Hand) continue;
            ItemTag* model = GameCore::Item::ItemCreator::CreateItem<ItemTag>(t.Type, GameCore::Item::TemplateType::Hand);
            // With false the model keeps its local pose and so sits relative to the hand point,
            // not where it was created.
            model->transform()->SetParent(_itemTransform.get(), false);
            model->gameObject()->SetActive(false);
            model->SetActivePhysics(false);
            SetLayer(model->gameObject(), Layer::InventoryLayer);
            _handItems.emplace_back(model);
        }
    _hand = &root.Inventory()->Hand();
    _hand->SubscribeOnItemUpdate(GameCore::Item::OnItemUpdate(this, &UIHand::HandOnOnItemUpdate));
    root.Inventory()->OnAddItem.Subscribe(GameCore::Action<std::shared_ptr<Item>>(this, &UIHand::HandOnItemAdd));
    root.Inventory()->OnRemoveItem.Subscribe(GameCore::Action<std::shared_ptr<Item>>(this, &UIHand::HandOnItemRemove));
}

// The root or its inventory may already be gone at this point, so both are tested. The handlers
// are bound to this object, and one left subscribed would be called after its destruction.
void UIHand::OnDestroy() {
    StartUp* root = StartUp::Instance();
    if (!root || !root->Inventory()) return;
    root->Inventory()->Hand().UnSubscribeOnItemUpdate(GameCore::Item::OnItemUpdate(this, &UIHand::HandOnOnItemUpdate));
    root->Inventory()->OnAddItem.UnSubscribe(GameCore::Action<std::shared_ptr<Item>>(this, &UIHand::HandOnItemAdd));
    root->Inventory()->OnRemoveItem.UnSubscribe(GameCore::Action<std::shared_ptr<Item>>(this, &UIHand::HandOnItemRemove));
}

// Finds the model by item kind, not by item id, so two items of one kind share a model. Returns
// null when the kind has none, which callers use to choose the item's own tag.
ItemTag* UIHand::HandModelOf(const Item& item) const {
    for (const auto& m : _handItems)
        if (m && m->ItemType() == item.Type()) return m.get();
    return nullptr;
}

ItemTag* UIHand::GetHandItem(const Item& item) const {
    ItemTag* model = HandModelOf(item);
    if (!model) throw std::out_of_range("UIHand: no hand model for this item");
    return model;
}

// The pose comes from the configuration of the item's kind, so a hand model and an item's own tag
// are held alike.
void UIHand::PlaceInHand(ItemTag* tag, const Item& item) {
    const auto& pose = Root().ConfigItemsCollection()->GetItem(item.Type()).TransformHand();
    tag->transform()->SetParent(_itemTransform.get(), false);
    tag->transform()->SetLocalPositionAndRotation(pose.Position, pose.Rotation);
    SetLayer(tag->gameObject(), Layer::InventoryLayer);
}

// Parks the item's own tag, even when its kind has a hand model: HandOnItemRemove later gives this
// same object back to the world. It stays hidden until an update selects it.
void UIHand::HandOnItemAdd(std::shared_ptr<Item> item) {
    ItemTag* tag = Root().ItemPresenter()->GetItemTagById(item->Id());
    PlaceInHand(tag, *item);
    tag->gameObject()->SetActive(false);
    tag->SetActivePhysics(false);
}

void UIHand::HandOnOnItemUpdate(std::shared_ptr<Item>, std::shared_ptr<Item> next) {
    // An object that is already hidden is skipped. The previous item passed in is not needed,
    // since currentItem_ says what was really shown.
    if (currentItem_ && currentItem_->gameObject()->activeSelf()) {
        currentItem_->gameObject()->SetActive(false);
        SetLayer(currentItem_->gameObject(), Layer::GameLayer);
    }
    _item = next;
    // With an empty hand currentItem_ keeps pointing at the hidden model, and a later update finds
    // it inactive.
    if (!next) return;
    ItemTag* shown = HandModelOf(*next);
    // For example, an item with a hand model shows that model while its tag stays parked; one
    // without shows the tag itself.
    if (!shown) shown = Root().ItemPresenter()->GetItemTagById(next->Id());
    currentItem_.Reset(shown);
    shown->gameObject()->SetActive(true);
    // Placing also puts the object back on the layer "Item", which the hiding step above changes
    // to "InteractiveObject".
    PlaceInHand(shown, *next);
}

void UIHand::HandOnItemRemove(std::shared_ptr<Item> item) {
    if (HandModelOf(*item) && currentItem_) currentItem_->gameObject()->SetActive(false);
    StartUp& root = Root();
    ItemTag* tag = root.ItemPresenter()->GetItemTagById(item->Id());
    Engine::Transform* parent = root.ItemGenerator() ? root.ItemGenerator()->ItemsParent() : nullptr;
    // With true the world pose is kept while the parent changes, so the item does not jump.
    tag->transform()->SetParent(parent, true);
    tag->gameObject()->SetActive(true);
    tag->SetActivePhysics(true);
    SetLayer(tag->gameObject(), Layer::GameLayer);
    // Keeping the world pose can leave a local scale that makes up for the parents' scales, so it
    // is set back to one.
    tag->transform()->set_localScale(Engine::Vector3::one);
    // Forgetting the tag matters: otherwise the next hand update would find it active and hide an
    // item already back in the world.
    if (currentItem_.get() == tag) currentItem_.Reset();
}
