/*
 * Counts down to the player's respawn while the interface is in the state PlayerCaught. OnEnable
 * and Update compare UIManager's state with seenState_ and restart the timer on entry; the timer's
 * finish action, TimeIsOver, asks the GameManager for the respawn. counting_ is true only while a
 * respawn is due.
 */
#include "UI/Screens/UINewCaughtScreen.h"

#include <string>

#include "GameCore/GameManager/GameManager.h"
#include "UI/Core/UIManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI {

ENGINE_REGISTER(UINewCaughtScreen, "GameCore.UI.UINewCaughtScreen").Base("GameCore.UI.Core.UISimpleElement");

void UINewCaughtScreen::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("respawnText", respawnText);
}

void UINewCaughtScreen::OnEnable() {
    // Storing the state here keeps the next Update from taking it for a change and restarting the
    // timer.
    seenState_ = UIManager::StateId();
    if (seenState_ == ScreenStateEnum::PlayerCaught) InitializeTimer();
}

void UINewCaughtScreen::InitializeTimer() {
    // The timer is created once and reused; Set gives each new catch the full time.
    if (!timer) timer = std::make_shared<Timer>(kRespawnSeconds, false);
    timer->Set(kRespawnSeconds);
    timer->SetOnFinish(Action<>(this, &UINewCaughtScreen::TimeIsOver));
    counting_ = true;
}

void UINewCaughtScreen::Update() {
    const ScreenStateEnum state = UIManager::StateId();
    // The state can change while this object stays enabled, so OnEnable alone would miss a second
    // catch.
    if (state != seenState_) {
        seenState_ = state;
        if (state == ScreenStateEnum::PlayerCaught)
            InitializeTimer();
        else
            counting_ = false;  // another state took over: no respawn from here
    }
    if (!counting_ || !timer) return;
    timer->Update();
    // One is added so that the last second reads 1, not 0: a LeftInt of 2 shows as 3.
    if (Engine::Text* text = respawnText.get()) text->set_text(std::to_string(timer->LeftInt() + 1));
}

void UINewCaughtScreen::TimeIsOver() {
    if (!counting_) return;
    // Cleared before the respawn call, so a repeated finish, or one during that call, does not
    // respawn the player twice.
    counting_ = false;
    if (GameManager* gm = GameManager::Instance()) gm->RespawnPlayer();
}

}  // namespace GameCore::UI
