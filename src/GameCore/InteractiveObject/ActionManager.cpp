/*
 * Turns three sources of change into button state sent through UIEventManager: the camera's
 * selection, the item in the hand and two global game events. A selection change republishes the
 * action button through UpdateState. A hand change first picks one controller from the item's
 * abilities, then republishes all the buttons. Each publication carries a callback to this object
 * or the drop controller, so a later press comes back to PerformAction, ApplyItemAction or the
 * drop controller's Apply. Presses test their conditions again, because the state may have changed
 * since the button was drawn.
 */
#include "GameCore/InteractiveObject/ActionManager.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/ConfigItemsCollection.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/ItemSystemControllers/DropItemActionController.h"
#include "GameCore/ItemSystemControllers/FlashlightActionController.h"
#include "GameCore/ItemSystemControllers/LookItemActionController.h"
#include "GameCore/ItemSystemControllers/RemoteActionController.h"
#include "GameCore/ItemSystemControllers/ThrowItemActionController.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ActionManager, "GameCore.InteractiveObject.ActionManager").Base("Engine.Behaviour");

void ActionManager::Fields(Engine::FieldVisitor& f) {
    f("_actionCamera", _actionCamera);
    f("_lookController", _lookController);
    f("_throwController", _throwController);
    f("_dropController", _dropController);
    f("_flashlightController", _flashlightController);
    f("_remoteActionController", _remoteActionController);
}

void ActionManager::OnEnable() {
    GameEventManager::OnInteractionCatchSet.Subscribe(
        Action<Tidepool::Func<bool>, bool>(this, &ActionManager::OnInteractionCatchSet));
    GameEventManager::TryApplyActionCamera.Subscribe(Action<>(this, &ActionManager::TryApplyActionCamera));
}

void ActionManager::OnDisable() {
    // The delegates are built anew here, so removal depends on them comparing equal to those of
    // OnEnable: same object, same method, same signature. Change both places together.
    GameEventManager::OnInteractionCatchSet.UnSubscribe(
        Action<Tidepool::Func<bool>, bool>(this, &ActionManager::OnInteractionCatchSet));
    GameEventManager::TryApplyActionCamera.UnSubscribe(Action<>(this, &ActionManager::TryApplyActionCamera));
}

void ActionManager::Start() {
    // Without an item root the hand is never listened to and _controller stays null, but the
    // selection still works.
    if (Item::StartUp* root = Item::StartUp::Instance())
        root->Inventory()->Hand().SubscribeOnItemUpdate(Item::OnItemUpdate(this, &ActionManager::HandOnItemUpdate));
    if (_actionCamera) _actionCamera->SubscribeOnUpdateVisual(UpdateActionVisual(this, &ActionManager::UpdateState));
}

void ActionManager::UpdateState() {
    bool full = _actionCamera && _actionCamera->ActionIsFull();
    VisualInteraction* copy = _actionCamera ? _actionCamera->CurrentInteractive() : nullptr;
    // Without a camera or a target the button gets Handle and false, and the name goes out as an
    // empty string.
    ActionIconType icon = full && copy ? copy->IconType : ActionIconType::Handle;
    UIEventManager::OnInteractionActionChanged.Invoke(Action<>(this, &ActionManager::PerformAction), icon, full);
    UIEventManager::ObjectOnTargetChanged.Invoke(full, copy ? copy->LocalizedName() : std::string());
}

void ActionManager::UpdateInteractionState() {
    ActionIconType icon = _controller && _controller->CanApply() ? _controller->IconType() : ActionIconType::Handle;
    UIEventManager::OnIneractionItem.Invoke(Action<>(this, &ActionManager::ApplyItemAction), icon);
}

// The old controller exits before _item and _controller change, so it still finishes with its own
// item. An empty hand passes through here too, with a null next.
void ActionManager::HandOnItemUpdate(std::shared_ptr<Item::Item>, std::shared_ptr<Item::Item> next) {
    if (_controller) _controller->Exit();
    _item = next;
    _controller = nullptr;
    if (_dropController) {
        // The drop controller gets the null of an empty hand as well, and the last argument of the
        // event then is false.
        _dropController->SetTarget(next);
        UIEventManager::OnCandDropItem.Invoke(
            Action<>(_dropController.get(), &ItemSystemControllers::DropItemActionController::Apply),
            _dropController->IconType(), next != nullptr);
    }
    if (next) {
        Item::StartUp* root = Item::StartUp::Instance();
        if (!root || !root->ConfigItemsCollection()) throw std::out_of_range("ActionManager: no item root");
        const auto& abilities = root->ConfigItemsCollection()->GetItem(next->Type()).ItemAbilities();
        // The first matching ability wins: an item that can be both looked at and thrown gets the
        // look controller. An unset controller reference or an item with none of the four
        // abilities leaves _controller null, which UpdateInteractionState shows as Handle.
        if (abilities.CanLookingItem())
            _controller = _lookController.get();
        else if (abilities.CanThrowItem())
            _controller = _throwController.get();
        else if (abilities.CanLighting())
            _controller = _flashlightController.get();
        else if (abilities.IsRemoteController())
            _controller = _remoteActionController.get();
        if (_controller) _controller->SetTarget(next);
    }
    UpdateState();
    UpdateInteractionState();
}

// An empty check lets the press through; only a check that returns false stops it.
void ActionManager::PerformAction() {
    if (preInteractionFunc && !preInteractionFunc()) return;
    if (_actionCamera && _actionCamera->ActionIsFull()) _actionCamera->OnAction();
}

void ActionManager::ApplyItemAction() {
    if (_controller && _controller->CanApply()) _controller->Apply();
}

// There is one slot: a new check replaces the previous one, and set == false clears it whatever
// check holds.
void ActionManager::OnInteractionCatchSet(Tidepool::Func<bool> check, bool set) {
    if (set)
        preInteractionFunc = std::move(check);
    else
        preInteractionFunc = Tidepool::Func<bool>();
}

// Runs the target's action without asking preInteractionFunc, unlike PerformAction.
void ActionManager::TryApplyActionCamera() {
    if (_actionCamera && _actionCamera->ActionIsFull()) _actionCamera->OnAction();
}

}  // namespace GameCore::InteractiveObject
