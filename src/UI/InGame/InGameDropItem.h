#pragma once
// The drop button. On UIEventManager::OnCandDropItem it keeps the callback and shows the button
// and its icon exactly when the flag is true; a tap runs the callback only while the icon shows.
// What exists now: the declaration; the behaviour comes with the in-game screen.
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
