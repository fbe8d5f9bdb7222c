#pragma once
// The held-item button of the in-game screen, as scenes and callers name it; it has no behaviour.
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/ActionIconType.h"
#include "UI/Core/IUIInitable.h"
#include "UI/Core/UISimpleElement.h"
#include "UI/InGame/IconCounteiner.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

class InGameItemIneraction : public GameCore::UI::Core::UISimpleElement, public GameCore::UI::Core::IUIInitable {
public:
    static inline Engine::Ref<Engine::RectTransform> ButtonRectFrame;

    void Init() override;
    void DeInit() override;
    void SetAction(GameCore::Action<> action, GameCore::InteractiveObject::ActionIconType icon);
    void PerformAction();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Button> button;
    std::vector<GameCore::UI::InGame::IconCounteiner> IconsCounteiner;
    GameCore::Action<> action;
};
