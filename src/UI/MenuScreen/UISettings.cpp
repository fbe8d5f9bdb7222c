/*
 * Makes the panel's sliders, texts and three operations available by name. The handlers have empty
 * bodies, so moving a slider or clicking changes no setting.
 */
#include "UI/MenuScreen/UISettings.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::MenuScreen {

ENGINE_REGISTER(UISettings, "GameCore.UI.MenuScreen.UISettings")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("OnCameraLerpChanged", &UISettings::OnCameraLerpChanged)
    .Op("OnSpeedMultiplierChanged", &UISettings::OnSpeedMultiplierChanged)
    .Op("onClickInventoryChange", &UISettings::onClickInventoryChange);

// The visitor receives each field under the quoted name, leading underscore included, so renaming
// a member does not change the name seen outside.
void UISettings::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("_cameraLerpSlider", _cameraLerpSlider);
    f("_speedMultiplierSlider", _speedMultiplierSlider);
    f("_cameraLerpText", _cameraLerpText);
    f("_speedMultiplierText", _speedMultiplierText);
}

// The slider's value is dropped, and the text beside it is not updated.
void UISettings::OnCameraLerpChanged(float) {}
void UISettings::OnSpeedMultiplierChanged(float) {}
void UISettings::onClickInventoryChange() {}

}  // namespace GameCore::UI::MenuScreen
