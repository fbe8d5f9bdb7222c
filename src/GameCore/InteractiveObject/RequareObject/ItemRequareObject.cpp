/*
 * Checks a tap against the item in the player's hand and either consumes that item into a holder
 * or just flips isActive. RunForStart first replaces an authored template item with its type and
 * pose, and may build a shadow copy of it. While CanClick is true, CheckItem polls the hand and
 * shows or hides that shadow. Action is the tap's path: give back a placed item, else accept the
 * wanted one, else show the error message. _item is set only while an item is placed, and isActive
 * must exist before any of this runs.
 */
#include "GameCore/InteractiveObject/RequareObject/ItemRequareObject.h"

#include <stdexcept>

#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/LightingController.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Hand/IHand.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "Statistic/GameMetrics.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace GameCore::InteractiveObject::RequareObject {

ENGINE_REGISTER(ItemRequareObject, "GameCore.InteractiveObject.RequareObject.ItemRequareObject").Base("Engine.Behaviour");

void ItemRequareObject::ItemRequareObjectEditor::Fields(Engine::FieldVisitor& f) {
    f("CanPickUpItem", CanPickUpItem);
    f("TargetItemType", TargetItemType);
    f("ErrorMessage", ErrorMessage);
    f("SuccessMessage", SuccessMessage);
    f("CanShowItemMessage", CanShowItemMessage);
    f("GetItem", GetItem);
    f("DisactiveItem", DisactiveItem);
    f("TargetTransform", TargetTransform);
    f("ItemTag", ItemTag);
    f("ViewItemShadow", ViewItemShadow);
    f("TargetMaterialShadow", TargetMaterialShadow);
    f("NewSize", NewSize);
}

void ItemRequareObject::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("CanClick", CanClick);
    f("isActive", isActive);
    f("_colliders", _colliders);
    f("lighting", lighting);
}

void ItemRequareObject::Awake() {
    // Checked up front because Action, PickItem and RevertItem dereference isActive without a test
    // of their own.
    if (!isActive) throw std::runtime_error("ItemRequareObject '" + gameObject()->name() + "': isActive is required");
}

void ItemRequareObject::Start() {
    Item::StartUp* root = Item::StartUp::Instance();
    // May stay null when there is no StartUp instance; HoldsWanted then answers false, so every
    // tap that reaches it ends in the error message.
    _inventory = root ? root->Inventory() : nullptr;
    StartRoutine(RunForStart());
    if (lighting && lighting->activeSelf() && !LightingController::CanLighting()) lighting->SetActive(false);
}

void ItemRequareObject::OnDestroy() {
    canClickBinding_.Dispose();
    if (checkItem_) StopRoutine(checkItem_);
}

// Runs one fixed step after Start. The order matters: type and pose are read from the template
// before it is destroyed, and the holder has its pose before the shadow is generated under it.
Engine::Routine ItemRequareObject::RunForStart() {
    co_await Engine::WaitForFixedUpdate{};
    Item::ItemTag* tpl = _properties.ItemTag.get();
    // Without a template the authored TargetItemType stands, and neither the shadow nor the
    // CanClick binding is set up.
    if (!tpl) co_return;
    _properties.TargetItemType = tpl->ItemType();
    if (Engine::Transform* holder = _properties.TargetTransform.get()) {
        holder->set_position(tpl->transform()->position());
        holder->set_rotation(tpl->transform()->rotation());
    }
    Engine::Object::Destroy(tpl->gameObject());
    _properties.ItemTag.Reset(nullptr);
    // The CanClick binding below only drives the shadow, so it is skipped along with it.
    if (!_properties.ViewItemShadow) co_return;
    if (Item::StartUp* root = Item::StartUp::Instance(); root && root->ItemGenerator()) {
        Item::ItemTag* shadow = root->ItemGenerator()->GenerateItem(_properties.TargetItemType,
                                                                    _properties.TargetTransform.get());
        _viewItemTag.Reset(shadow);
        if (shadow) {
            shadow->SetActivePhysics(false);
            if (_properties.TargetMaterialShadow)
                for (auto* r : shadow->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
                    // One shadow material for each slot, and at least one: a renderer with three
                    // materials gets three copies, a renderer with none gets one.
                    std::vector<std::shared_ptr<Engine::Material>> mats(std::max<size_t>(1, r->sharedMaterials().size()),
                                                                        _properties.TargetMaterialShadow);
                    r->set_sharedMaterials(std::move(mats));
                }
        }
    }
    if (CanClick) canClickBinding_ = CanClick->Cell.Bind(Tidepool::Callback<bool>(this, &ItemRequareObject::OnCanClick));
    ShowShadow(false);
}

void ItemRequareObject::OnCanClick(bool value) {
    if (value) {
        // The handle test keeps a repeated true from starting a second polling loop.
        if (!checkItem_) checkItem_ = StartRoutine(CheckItem());
        return;
    }
    if (checkItem_) StopRoutine(checkItem_);
    // The handle is emptied so that the next true passes the test above and starts a new loop.
    checkItem_ = Engine::RoutineHandle();
    ShowShadow(false);
}

// Endless by design; it ends when OnCanClick or OnDestroy stops it through checkItem_. The hand is
// read before the wait and the result shown after it, so the shadow follows the hand one fixed
// step late.
Engine::Routine ItemRequareObject::CheckItem() {
    for (;;) {
        const bool wanted = HoldsWanted();
        co_await Engine::WaitForFixedUpdate{};
        ShowShadow(wanted);
    }
}

void ItemRequareObject::ShowShadow(bool shown) {
    if (_viewItemTag) Tidepool::ReactiveUI::SetActiveSafe(_viewItemTag->gameObject(), shown);
}

bool ItemRequareObject::HoldsWanted() const {
    if (!_inventory) return false;
    const Item::IHand& hand = _inventory->Hand();
    // The hand's item pointer is tested before its type is read, so a busy hand without an item
    // counts as not holding the wanted one.
    return hand.IsBusy() && hand.Item() && hand.Item()->Type() == _properties.TargetItemType;
}

void ItemRequareObject::Action(Engine::GameObject*) {
    if (lighting && lighting->activeSelf()) lighting->SetActive(false);
    // Tested before the hand, so a tap on a filled object gives the item back even if the player
    // holds another one of the wanted type.
    if (_properties.CanPickUpItem && isActive->Value && _item) {
        RevertItem();
        return;
    }
    if (HoldsWanted()) {
        if (_properties.GetItem) {
            PickItem();
        } else {
            // In this mode the item stays in the hand and _item stays empty, so there is nothing
            // to give back. Each accepted call flips the state: false becomes true, and the next
            // one makes it false again.
            isActive->Value = !isActive->Value;
            Analytics::GameMetrics::SendGameItem("", std::string(Item::ItemTypeName(_properties.TargetItemType)));
        }
        // An object that never returns its item switches its colliders off once it has been
        // satisfied.
        if (!_properties.CanPickUpItem)
            for (auto& c : _colliders)
                if (c) c->set_enabled(false);
        if (_properties.DisactiveItem) {
            Engine::Ref<Engine::GameObject> self(gameObject());
            // Run on the application root so that it outlives this object; on itself without one.
            if (GameReference* ref = GameReference::Inst()) ref->StartRoutine(DisactivePlayer(self));
            else StartRoutine(DisactivePlayer(self));
        }
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.SuccessMessage));
        return;
    }
    if (_properties.CanShowItemMessage)
        UIEventManager::OnInGameItemMessage.Invoke(_properties.ErrorMessage, _properties.TargetItemType);
    else
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.ErrorMessage));
}

Engine::Routine ItemRequareObject::DisactivePlayer(Engine::Ref<Engine::GameObject> target) {
    // The object stays active for three fixed steps. The Ref is tested afterwards because the
    // target may be destroyed during the wait.
    for (int i = 0; i < 3; ++i) co_await Engine::WaitForFixedUpdate{};
    if (target) target->SetActive(false);
}

void ItemRequareObject::PickItem() {
    if (!_inventory) return;
    // A shared pointer of its own keeps the item alive once the hand has let go of it.
    std::shared_ptr<Item::Item> item = _inventory->Hand().Item();
    if (!item) return;
    Item::ItemTag* tag = Item::StartUp::FindItemTag(item->Id());
    // The item is used whatever happens to its world copy: it leaves the inventory and the hand,
    // so the requirement is met and, with CanPickUpItem, can be taken back.
    _inventory->UseUpHeldItem(item);
    _item = item;
    isActive->Value = true;
    if (tag && Engine::Alive(tag->gameObject())) {
        if (Engine::Transform* holder = _properties.TargetTransform.get()) {
            Tidepool::ReactiveUI::SetActiveSafe(holder->gameObject(), true);
            Engine::Transform* t = tag->transform();
            t->SetParent(holder, false);
            // Position and rotation are cleared after the parenting, so the item sits exactly on
            // the holder. NewSize is relative to the holder: 0.5 gives half its scale.
            t->set_localPosition(Engine::Vector3(0, 0, 0));
            t->set_localRotation(Engine::Quaternion::identity);
            t->set_localScale(Engine::Vector3(_properties.NewSize, _properties.NewSize, _properties.NewSize));
        }
        tag->SetActivePhysics(false);
    }
    Analytics::GameMetrics::SendGameItem("", std::string(Item::ItemTypeName(_properties.TargetItemType)));
    if (_properties.ViewItemShadow) ShowShadow(false);
}

// Picks the item up through its world copy, then asks the inventory whether it arrived. With no
// item placed or no live world copy it changes nothing; with no inventory the item counts as
// returned.
void ItemRequareObject::RevertItem() {
    if (!_item) return;
    Item::ItemTag* tag = Item::StartUp::FindItemTag(_item->Id());
    if (!tag || !Engine::Alive(tag->gameObject())) return;
    tag->Action(nullptr);
    // A refused pick-up (full inventory) shows its own message and leaves the item placed.
    if (_inventory && !_inventory->ItemContains(*_item)) return;
    _item.reset();
    isActive->Value = false;
}

}  // namespace GameCore::InteractiveObject::RequareObject
