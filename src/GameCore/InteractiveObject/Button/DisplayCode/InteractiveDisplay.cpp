/*
 * Shows a code as pictures and switches the screen's second material with a bool cell. The two
 * parts are independent: UpdateValue is called from outside with the code, while OnRule runs
 * through the binding made in Start.
 */
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveDisplay.h"

#include "GameCore/InteractiveObject/Button/DisplayCode/CodeTranscription.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

ENGINE_REGISTER(InteractiveDisplay, "GameCore.InteractiveObject.Button.DisplayCode.InteractiveDisplay").Base("Engine.Behaviour");

void InteractiveDisplay::Fields(Engine::FieldVisitor& f) {
    f("_images", _images);
    f("tv", tv);
    f("noiseMaterial", noiseMaterial);
    f("normalMaterial", normalMaterial);
    f("rule", rule);
}

void InteractiveDisplay::UpdateValue(const std::vector<int>& code, const CodeTranscription& transcription) {
    // Stops at the shorter of the two lists, so a code of 6 digits on 4 images shows its first 4.
    // A digit without a picture passes a null sprite.
    for (size_t i = 0; i < code.size() && i < _images.size(); ++i)
        if (_images[i]) _images[i]->set_sprite(transcription.GetSprite(code[i]));
}

void InteractiveDisplay::Start() {
    if (rule) binding_ = rule->Cell.Bind(Tidepool::Callback<bool>(this, &InteractiveDisplay::OnRule));
}

// Only this display's binding ends: the rule cell is shared with its other listeners.
void InteractiveDisplay::OnDestroy() { binding_.Dispose(); }

void InteractiveDisplay::OnRule(bool value) {
    if (!tv) return;
    auto materials = tv->sharedMaterials();
    // The list is a local copy, edited and then set back whole. Slot 0 keeps its material; a
    // shorter list is padded with null so that slot 1 exists.
    if (materials.size() < 2) materials.resize(2);
    materials[1] = value ? noiseMaterial : normalMaterial;
    tv->set_sharedMaterials(std::move(materials));
}

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
