#pragma once
// The developer panel opened from the in-match menu while Admin::IsAdmin is set, as scenes and
// callers name it; it has no tools.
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
