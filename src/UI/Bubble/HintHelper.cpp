/*
 * Fills in the hint's texts and opens the bubble through the base class.
 */
#include "UI/Bubble/HintHelper.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(HintHelper, "HintHelper").Base("DialogReplic");

void HintHelper::Fields(Engine::FieldVisitor& f) {
    DialogReplic::Fields(f);
    f("header", header);
    f("image", image);
}

void HintHelper::ShowHint(const std::string& text, const std::string& headerText) {
    if (DialogText) DialogText->set_text(text);
    if (header) header->set_text(headerText);
    // Does nothing when a hint is already showing; the new texts then simply replace the old ones
    // in the open bubble.
    Open();
    StartRoutine(WaitUpdateImage(image.get()));
}

void HintHelper::DisableHint() { Close(); }
