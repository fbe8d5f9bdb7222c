#pragma once
// The killing screen's attack button of the weapon buff: shown while the match has the buff
// and the button has not been used; a press makes the bot recoil (from the hiding place the
// catch began at, if any) and hides the button for the rest of the match.
#include "UI/Core/UISimpleElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameCore::UI::InGame {

class InGameAttack : public Core::UISimpleElement {
public:
    Engine::Ref<Engine::GameObject> button;
    bool used = false;

    void OnAttack();

    void OnEnable() override;
    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::UI::InGame
