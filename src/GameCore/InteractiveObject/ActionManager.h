/*
 * Holds the links between the camera, the item controllers and the buttons. The controllers are
 * scene references filled through Fields, and at most one of them at a time serves as the current
 * item controller. The private methods are reached as event callbacks or from one another, so the
 * class has no public call of its own beyond the engine's.
 */
#pragma once
// Turns the selection and the held item into the in-game screen's three buttons (action,
// held-item action, drop), guarding the action button with an optional pre-interaction check.
#include <memory>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Item/Item.h"
#include "Tidepool/Delegate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::ItemSystemControllers {
class IActionController;
class LookItemActionController;
class ThrowItemActionController;
class DropItemActionController;
class FlashlightActionController;
class RemoteActionController;
}  // namespace GameCore::ItemSystemControllers

namespace GameCore::InteractiveObject {

class ActionCamera;

class ActionManager : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Engine::Ref<ActionCamera> _actionCamera;
    Engine::Ref<ItemSystemControllers::LookItemActionController> _lookController;
    Engine::Ref<ItemSystemControllers::ThrowItemActionController> _throwController;
    // Kept apart from the other controllers: it receives every hand change and is never chosen as
    // _controller.
    Engine::Ref<ItemSystemControllers::DropItemActionController> _dropController;
    Engine::Ref<ItemSystemControllers::FlashlightActionController> _flashlightController;
    Engine::Ref<ItemSystemControllers::RemoteActionController> _remoteActionController;

private:
    void UpdateState();
    void UpdateInteractionState();
    void HandOnItemUpdate(std::shared_ptr<Item::Item> previous, std::shared_ptr<Item::Item> next);
    void PerformAction();
    void ApplyItemAction();
    void OnInteractionCatchSet(Tidepool::Func<bool> check, bool set);
    void TryApplyActionCamera();

    std::shared_ptr<Item::Item> _item;
    // Not owned: points into one of the controller references above, or is null when the hand is
    // empty or its item has no usable action.
    ItemSystemControllers::IActionController* _controller = nullptr;
    // Empty means that presses are not checked.
    Tidepool::Func<bool> preInteractionFunc;
};

}  // namespace GameCore::InteractiveObject
