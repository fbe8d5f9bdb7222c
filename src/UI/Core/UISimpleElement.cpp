/*
 * Shows and hides an element through one of two switches picked by useCanvas: the active flag of
 * its object or the enabled flag of its canvas.
 */
#include "UI/Core/UISimpleElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace GameCore::UI::Core {

ENGINE_REGISTER(UISimpleElement, "GameCore.UI.Core.UISimpleElement").Base("Engine.Behaviour");

void UISimpleElement::Fields(Engine::FieldVisitor& f) { f("useCanvas", useCanvas); }

Engine::Canvas* UISimpleElement::canvas() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!canvas_) canvas_.Reset(GetComponent<Engine::Canvas>());
    return canvas_.get();
}

void UISimpleElement::Open() {
    if (!useCanvas) {
        gameObject()->SetActive(true);
        return;
    }
    // Close leaves the object active in this mode, so this step matters only when something else
    // had it inactive, for instance the scene as authored.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (Engine::Canvas* c = canvas()) c->set_enabled(true);
}

void UISimpleElement::Close() {
    if (!useCanvas) {
        gameObject()->SetActive(false);
        return;
    }
    if (Engine::Canvas* c = canvas()) c->set_enabled(false);
}

}  // namespace GameCore::UI::Core
