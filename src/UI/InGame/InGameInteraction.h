#pragma once
// The action button of the in-game screen, as scenes and callers name it; it has no behaviour.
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
