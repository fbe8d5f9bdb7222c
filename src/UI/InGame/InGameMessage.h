#pragma once
// The in-game message: while enabled it takes UIEventManager::OnIngameMessage and shows the text
// unchanged for `duration` seconds (a new message replaces the old one and restarts the time).
#include <string>

#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Text;
}

namespace GameCore::UI::InGame {

class InGameMessage : public Core::UISimpleElement {
public:
    void ShowMessage(const std::string& text);
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float duration = 1;
    Engine::Ref<Engine::Text> label;
    float timer = 0;
};

}  // namespace GameCore::UI::InGame
