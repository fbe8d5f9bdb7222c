/*
 * Lets input buttons trigger the same actions that are offered to the on-screen ones. Three events
 * each store an action with a flag saying whether it may be used, and Update checks the flags when
 * a button goes down. Each event overwrites its own pair, so only the latest offer counts.
 */
#include "UI/InGame/InGameKeyActions.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameKeyActions, "GameCore.UI.InGame.InGameKeyActions").Base("Engine.Behaviour");

using Icon = InteractiveObject::ActionIconType;

void InGameKeyActions::OnEnable() {
    UIEventManager::OnInteractionActionChanged.Subscribe(
        Action<Action<>, Icon, bool>(this, &InGameKeyActions::OnAction));
    UIEventManager::OnIneractionItem.Subscribe(Action<Action<>, Icon>(this, &InGameKeyActions::OnItemAction));
    UIEventManager::OnCandDropItem.Subscribe(Action<Action<>, Icon, bool>(this, &InGameKeyActions::OnDrop));
}

// Ends only the subscriptions. The stored actions and flags stay, and after enabling again they
// hold until the next event.
void InGameKeyActions::OnDisable() {
    UIEventManager::OnInteractionActionChanged.UnSubscribe(
        Action<Action<>, Icon, bool>(this, &InGameKeyActions::OnAction));
    UIEventManager::OnIneractionItem.UnSubscribe(Action<Action<>, Icon>(this, &InGameKeyActions::OnItemAction));
    UIEventManager::OnCandDropItem.UnSubscribe(Action<Action<>, Icon, bool>(this, &InGameKeyActions::OnDrop));
}

void InGameKeyActions::OnAction(Action<> action, Icon, bool available) {
    action_ = std::move(action);
    // Tests the member, not the parameter, which has just been moved from. An empty action gives
    // false even when available is true.
    actionShown_ = action_ && available;
}

void InGameKeyActions::OnItemAction(Action<> action, Icon icon) {
    itemAction_ = std::move(action);
    // The Handle icon means that no item action is offered, even if an action came with it.
    itemShown_ = itemAction_ && icon != Icon::Handle;
}

void InGameKeyActions::OnDrop(Action<> action, Icon, bool canDrop) {
    drop_ = std::move(action);
    // This flag ignores whether the action is empty, which is why Update also tests drop_ before
    // calling it.
    dropShown_ = canDrop;
}

void InGameKeyActions::Update() {
    if (Engine::Input::GetButtonDown("Action") && actionShown_) {
        AudioManager::Play(PlaySettings("InGameClick", SoundCategory::Interactive));
        action_();
        // Raised after the action has run, and only for this button; the item and drop actions do
        // not raise it.
        GameEventManager::OnActionCamera.Invoke();
    }
    if (Engine::Input::GetButtonDown("Item Action") && itemShown_) {
        AudioManager::Play(PlaySettings("InGameClick", SoundCategory::Interactive));
        itemAction_();
    }
    if (Engine::Input::GetButtonDown("Drop") && dropShown_ && drop_) drop_();
}

}  // namespace GameCore::UI::InGame
