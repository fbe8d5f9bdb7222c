/*
 * Turns message events into a label that hides itself again. ShowMessage sets the text and loads
 * the countdown, and Update runs it down and hides the label at the end. Events arrive only
 * between OnEnable and OnDisable, while Start hides the label until the first one.
 */
#include "UI/InGame/InGameMessage.h"

#include "GameCore/Events/UIEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameMessage, "GameCore.UI.InGame.InGameMessage").Base("GameCore.UI.Core.UISimpleElement");

void InGameMessage::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("duration", duration);
    f("label", label);
}

void InGameMessage::Start() {
    if (label) label->gameObject()->SetActive(false);
}

void InGameMessage::OnEnable() {
    UIEventManager::OnIngameMessage.Subscribe(Action<std::string>(this, &InGameMessage::ShowMessage));
}

void InGameMessage::OnDisable() {
    UIEventManager::OnIngameMessage.UnSubscribe(Action<std::string>(this, &InGameMessage::ShowMessage));
}

void InGameMessage::ShowMessage(const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->gameObject()->SetActive(true);
    timer = duration;
}

void InGameMessage::Update() {
    // Zero or less means idle, so the label is hidden once, on the frame that crosses zero: with 1
    // s and frames of 0.4 s the timer goes 0.6, 0.2, -0.2 and the third frame hides it.
    if (timer <= 0) return;
    timer -= Engine::Time::deltaTime();
    if (timer <= 0 && label) label->gameObject()->SetActive(false);
}

}  // namespace GameCore::UI::InGame
