#pragma once
// The desktop's keys for the in-game screen's three buttons: "Action" taps the action button,
// "Item Action" the held-item button and "Drop" the drop button, each only while that button
// would be shown.
#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/ActionIconType.h"
#include "engine/core/Component.h"

namespace GameCore::UI::InGame {

class InGameKeyActions : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAction(Action<> action, InteractiveObject::ActionIconType icon, bool available);
    void OnItemAction(Action<> action, InteractiveObject::ActionIconType icon);
    void OnDrop(Action<> action, InteractiveObject::ActionIconType icon, bool canDrop);

    Action<> action_;
    bool actionShown_ = false;
    Action<> itemAction_;
    bool itemShown_ = false;
    Action<> drop_;
    bool dropShown_ = false;
};

}  // namespace GameCore::UI::InGame
