#pragma once
// The held-item button. On UIEventManager::OnIneractionItem it keeps the action and shows the
// button with that icon only while an action exists and the icon is not Handle; a tap plays
// "InGameClick" and runs the action.
// What exists now: the declaration; the behaviour comes with the in-game screen.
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
