#pragma once
// The developer panel opened from the in-match menu while Admin::IsAdmin is set. Among its
// tools: the camera-smoothing slider (value v sets the player's Controls.MouseSmoothing to
// v / 10), the speed slider (v sets GameManager::SpeedMultiplier to v / 10) and the
// inventory-change button (every registered item and coin stack loses its hiding and moves to
// (9, 1, -2)).
// What exists now: the declaration; the panel comes with the settings screens.
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace GameCore::UI::MenuScreen {

class UISettings : public Core::UISimpleElement {
public:
    void OnCameraLerpChanged(float value);
    void OnSpeedMultiplierChanged(float value);
    void onClickInventoryChange();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Slider> _cameraLerpSlider;
    Engine::Ref<Engine::Slider> _speedMultiplierSlider;
    Engine::Ref<Engine::Text> _cameraLerpText;
    Engine::Ref<Engine::Text> _speedMultiplierText;
};

}  // namespace GameCore::UI::MenuScreen
