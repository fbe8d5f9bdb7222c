#pragma once
// The action button of the in-game screen. On UIEventManager::OnInteractionActionChanged it
// keeps the action and shows the button with the icon of that type only while an action exists
// and can be applied; a tap plays "InGameClick", runs the action and raises
// GameEventManager::OnActionCamera.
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

namespace GameCore::UI::InGame {

class InGameInteraction : public Core::UISimpleElement, public Core::IUIInitable {
public:
    // The button's rectangle, written at creation (the tutorial cuts its overlay around it).
    static inline Engine::Ref<Engine::RectTransform> ButtonRectFrame;

    void Init() override;
    void DeInit() override;
    void SetAction(Action<> action, InteractiveObject::ActionIconType icon, bool canApply);
    void PerformAction();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Button> button;
    std::vector<IconCounteiner> IconsCounteiner;
    Action<> action;
};

}  // namespace GameCore::UI::InGame
