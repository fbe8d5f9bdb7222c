#pragma once
// The crosshair caption: on UIEventManager::ObjectOnTargetChanged(flag, text) it shows the text,
// whatever the flag; it is emptied whenever it is enabled or disabled.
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
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Text> cursorText;
};

}  // namespace GameCore::UI::InGame
