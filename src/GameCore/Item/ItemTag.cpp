/*
 * Runs an item's object in the world, from its name at start to its pick-up. A tap asks the
 * inventory to take the tag's item: success raises PickUpItem and turns physics off, refusal plays
 * an error sound and shows a message. Either way the lighting object is hidden afterwards.
 */
#include "GameCore/Item/ItemTag.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/LightingController.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemTag, "GameCore.Item.ItemTag").Base("Engine.Behaviour");

void ItemTag::Fields(Engine::FieldVisitor& f) {
    f("lighting", lighting);
    f("_canClickOnObj", _canClickOnObj);
    f("Colliders", Colliders);
    f("_itemType", _itemType);
}

// The body may be missing; SetActivePhysics then switches only the colliders.
void ItemTag::Awake() { Rigidbody.Reset(GetComponent<Engine::Rigidbody>()); }

void ItemTag::Start() {
    if (auto* visual = GetComponent<InteractiveObject::VisualInteraction>()) {
        // The item root is needed only for the name, so a tag without a VisualInteraction starts
        // without one.
        StartUp* root = StartUp::Instance();
        if (!root || !root->ConfigItemsCollection()) throw std::out_of_range("ItemTag: no item root");
        visual->Name = root->ConfigItemsCollection()->GetItem(_itemType).LocalizeName();
    }
    if (!InteractiveObject::LightingController::CanLighting()) HideLighting();
}

void ItemTag::HideLighting() {
    if (lighting && lighting->activeSelf()) lighting->SetActive(false);
}

void ItemTag::Action(Engine::GameObject*) {
    StartUp* root = StartUp::Instance();
    if (!root) throw std::out_of_range("ItemTag: no item root");
    if (root->Inventory()->AddItem(this)) {
        PickUpItem.Invoke(this);
        // Comes after the listeners of PickUpItem, which therefore run before this call freezes
        // the body and disables the colliders.
        SetActivePhysics(false);
        AudioManager::Play(PlaySettings("itemDrag", SoundCategory::Interactive));
    } else {
        AudioManager::Play(PlaySettings("UI_Error", SoundCategory::Menu));
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized("ItemTag.InventoryIsFull"));
    }
    HideLighting();
}

void ItemTag::SetActivePhysics(bool active) {
    if (Engine::Rigidbody* body = Rigidbody.get()) {
        if (active) {
            // Clears every constraint, including any the body had before it was first frozen.
            body->set_constraints(Engine::RigidbodyConstraints::None);
            body->set_isKinematic(false);
        } else {
            body->set_constraints(Engine::RigidbodyConstraints::FreezeRotation);
            body->set_isKinematic(true);
        }
    }
    // Only colliders listed in the field are switched; others on the object keep their state.
    for (auto& c : Colliders)
        if (c) c->set_enabled(active);
}

Engine::Transform* ItemTag::GetCloneItemTransform(const ItemTag* tag) {
    Engine::GameObject* go = Engine::GameObject::Create("TargetTransform");
    Engine::Transform* t = go->transform();
    t->SetPositionAndRotation(tag->transform()->position(), tag->transform()->rotation());
    // Position and rotation are taken in world space but the scale is local: a tag of local scale
    // 1 under a parent scaled by 2 gives a clone of local scale 1.
    t->set_localScale(tag->transform()->localScale());
    return t;
}

}  // namespace GameCore::Item
