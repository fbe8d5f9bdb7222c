#pragma once
// The crosshair caption: on UIEventManager::ObjectOnTargetChanged(flag, text) it shows the text,
// whatever the flag; it is emptied whenever it is enabled or disabled.
// What exists now: the declaration; the behaviour comes with the in-game screen.
#include <string>

#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Text;
}

namespace GameCore::UI::InGame {

class InGameSelection : public Core::UISimpleElement {
public:
    void SetText(bool active, const std::string& text);
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Text> cursorText;
};

}  // namespace GameCore::UI::InGame
