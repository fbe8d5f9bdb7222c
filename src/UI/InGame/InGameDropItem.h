#pragma once
// The drop button of the in-game screen, as scenes and callers name it; it has no behaviour.
#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/ActionIconType.h"
#include "UI/Core/IUIInitable.h"
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace GameCore::UI::InGame {

class InGameDropItem : public Core::UISimpleElement, public Core::IUIInitable {
public:
    void Init() override;
    void DeInit() override;
    void SetButton(Action<> action, InteractiveObject::ActionIconType icon, bool canDo);
    void PerformAction();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> button;
    Action<> action;
};

}  // namespace GameCore::UI::InGame
