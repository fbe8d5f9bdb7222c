/*
 * Lets the player break a catch once: OnAttack moves the bot into the Attacked state and marks the
 * button as used, and OnEnable reads that mark together with the weapon buff to decide whether the
 * button shows.
 */
#include "UI/InGame/InGameAttack.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/Attacked.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameAttack, "GameCore.UI.InGame.InGameAttack")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("OnAttack", &InGameAttack::OnAttack);

void InGameAttack::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("button", button);
}

void InGameAttack::OnEnable() {
    if (auto* b = button.get()) b->SetActive(BuffsGameController::Contains(BuffId::Weapon) && !used);
}

void InGameAttack::OnAttack() {
    Character::Bot* bot = BotStatus::Bot();
    // The used test belongs here too, because the operation can be called without going through
    // the button's visibility.
    if (!bot || used) return;
    GameCore::HideObject* place = nullptr;
    // Read before ChangeState, while Killing is still the current state. For a bot in another
    // state the place stays null.
    if (auto* killing = dynamic_cast<FMS::Killing*>(bot->CurrentState())) place = killing->hideObject;
    bot->ChangeState(std::make_shared<FMS::Attacked>(place), false);
    used = true;
    if (auto* b = button.get()) b->SetActive(false);
}

}  // namespace GameCore::UI::InGame
