/*
 * Restyles an advertisement button for premium users. Enabling the component leads through the
 * premium check to Disable, which sets the object's visibility first and then the picture and the
 * label position.
 */
#include "Ads/OnPremiumDisabled.h"

#include "GameCore/User/UserData.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace GameCore::Common {

ENGINE_REGISTER(OnPremiumDisabled, "GameCore.Common.OnPremiumDisabled").Base("Engine.Behaviour");

void OnPremiumDisabled::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("buttonImage", buttonImage);
    f("greenButtonSprite", greenButtonSprite);
    f("centeringPosition", centeringPosition);
    f("textPosition", textPosition);
    f("isDisableIt", isDisableIt);
}

// Checked on every enable, so premium gained while the object was inactive takes effect when it is
// next enabled.
void OnPremiumDisabled::OnEnable() { OnPremiumInit(); }

void OnPremiumDisabled::OnPremiumInit() {
    if (UserData::IsPremium()) Disable();
}

void OnPremiumDisabled::Disable() {
    // isDisableIt decides only the visibility; the picture and label are changed in both cases.
    Tidepool::ReactiveUI::SetActiveSafe(gameObject(), !isDisableIt);
    if (buttonImage) buttonImage->set_sprite(greenButtonSprite);
    if (textPosition) textPosition->set_anchoredPosition(centeringPosition);
}

}  // namespace GameCore::Common
