#pragma once
// Desktop keys that raise the tutorial's dialog and hint events, so the dialog and hint bubbles
// can be tried in a match before the tutorial drives them: F5 starts a dialog, F6 shows a hint,
// F7 closes both.
#include <string>

#include "engine/core/Component.h"

namespace GameCore::UI::InGame {

class DialogDebugKeys : public Engine::Behaviour {
public:
    std::string dialogId = "Movement_1";
    std::string hintTerm;
    std::string hintHeaderTerm;

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;
};

}  // namespace GameCore::UI::InGame
