/*
 * Swaps an authored item template for a generated item and keeps that item locked until _IsActive
 * is true. Start takes the type and a placing node from the template and destroys it, then Prepare
 * generates the item, sets up the locked state and binds to the cell. OnActive releases the item
 * by changing its layer, turning its physics on and disabling the lock's colliders.
 */
#include "GameCore/InteractiveObject/ItemLock.h"

#include <stdexcept>

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/ItemConfig.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

ENGINE_REGISTER(ItemLock, "ItemLock").Base("Engine.Behaviour");

void ItemLock::Fields(Engine::FieldVisitor& f) {
    f("_isKinematic", _isKinematic);
    f("_itemTag", _itemTag);
    f("_canClick", _canClick);
    f("_IsActive", _IsActive);
    f("_errorMessage", _errorMessage);
    f("_colliders", _colliders);
}

void ItemLock::Awake() {
    // Checked this early because Prepare later uses _IsActive without a test.
    if (!_IsActive) throw std::runtime_error("ItemLock '" + gameObject()->name() + "': _IsActive is required");
}

void ItemLock::Start() {
    using namespace GameCore;
    _visualInteraction.Reset(GetComponent<InteractiveObject::VisualInteraction>());
    Item::ItemTag* tpl = _itemTag.get();
    if (!tpl) return;
    Engine::Transform* node = Item::ItemTag::GetCloneItemTransform(tpl);
    if (node) node->SetParent(transform(), true);
    _itemTransform.Reset(node);
    // Read while the template still exists; the name lookup and Prepare both need the type.
    _itemType = tpl->ItemType();
    if (_visualInteraction)
        if (Item::StartUp* root = Item::StartUp::Instance(); root && root->ConfigItemsCollection()) {
            // A failed lookup is swallowed: the prompt keeps its previous name and the lock is
            // still prepared.
            try {
                _visualInteraction->Name = root->ConfigItemsCollection()->GetItem(_itemType).LocalizeName();
            } catch (const std::exception&) {
            }
        }
    Engine::Object::Destroy(tpl->gameObject());
    _itemTag.Reset(nullptr);
    StartRoutine(Prepare());
}

void ItemLock::OnDestroy() { binding_.Dispose(); }

Engine::Routine ItemLock::Prepare() {
    using namespace GameCore;
    co_await Engine::WaitForFixedUpdate{};
    Item::StartUp* root = Item::StartUp::Instance();
    // Leaving here also skips the binding, so without a generator the lock does not react to
    // _IsActive.
    if (!root || !root->ItemGenerator()) co_return;
    _itemTag.Reset(root->ItemGenerator()->GenerateItem(_itemType, _itemTransform.get()));
    SetItemLayer("Ignore Raycast");
    SetLockColliders(true);
    if (_isKinematic && _itemTag) _itemTag->SetActivePhysics(false);
    // Bound last because Bind also delivers the current value: if _IsActive is already true,
    // OnActive has to find the generated item and undo the locked state set above.
    binding_ = _IsActive->Cell.Bind(Tidepool::Callback<bool>(this, &ItemLock::OnActive));
}

void ItemLock::SetItemLayer(const char* layer) {
    if (!_itemTag) return;
    const int l = Engine::LayerMask::NameToLayer(layer);
    for (auto& c : _itemTag->Colliders)
        if (c) c->gameObject()->set_layer(l);
}

void ItemLock::SetLockColliders(bool enabled) {
    for (auto& c : _colliders)
        if (c) c->set_enabled(enabled);
}

void ItemLock::OnActive(bool value) {
    if (value) {
        SetItemLayer("InteractiveObject");
        if (_itemTag) _itemTag->SetActivePhysics(true);
        SetLockColliders(false);
    } else {
        // Only the colliders come back. After true and then false, the item keeps its
        // "InteractiveObject" layer and its physics.
        SetLockColliders(true);
    }
}

void ItemLock::Action(Engine::GameObject*) { GameCore::UIEventManager::OnIngameMessage.Invoke(_errorMessage); }
