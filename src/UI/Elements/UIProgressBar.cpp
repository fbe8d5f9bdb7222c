/*
 * Reads and writes the bar's value directly on the foreground image, keeping no copy, so a change
 * made to the image elsewhere shows up in Value.
 */
#include "UI/Elements/UIProgressBar.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace GameCore::UI {

ENGINE_REGISTER(UIProgressBar, "GameCore.UI.UIProgressBar").Base("Engine.Behaviour");

void UIProgressBar::Fields(Engine::FieldVisitor& f) { f("_foreground", _foreground); }

void UIProgressBar::Awake() {
    // Overrides the authored image type, because the value is displayed through the fill amount.
    if (Engine::Image* image = _foreground.get()) image->set_type(Engine::Image::Type::Filled);
}

float UIProgressBar::Value() const {
    Engine::Image* image = _foreground.get();
    return image ? image->fillAmount() : 0.0f;
}

void UIProgressBar::set_Value(float value) {
    // The value is handed on as given, with no clamping here.
    if (Engine::Image* image = _foreground.get()) image->set_fillAmount(value);
}

}  // namespace GameCore::UI
