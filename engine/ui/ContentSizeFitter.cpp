/*
 * Measures the label or image on its own object and writes the result to the RectTransform there,
 * one axis at a time. An unconstrained axis keeps the size it has.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Engine {

ENGINE_REGISTER(ContentSizeFitter, "Engine.ContentSizeFitter").Base("Engine.Behaviour");

void ContentSizeFitter::Fields(FieldVisitor& f) {
    f("horizontalFit", horizontal_);
    f("verticalFit", vertical_);
}

float ContentSizeFitter::Size(int axis, FitMode mode) const {
    if (mode == FitMode::MinSize) return 0.0f;  // labels and images have no minimum
    // With both on one object, an enabled label wins over the image.
    if (auto* text = GetComponent<Text>(); text && text->enabled())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    if (auto* image = GetComponent<Image>(); image && image->enabled() && image->sprite())
        return axis == 0 ? image->sprite()->rect().width : image->sprite()->rect().height;
    // With nothing to measure, a constrained axis shrinks to zero.
    return 0.0f;
}

void ContentSizeFitter::SetLayoutHorizontal() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || horizontal_ == FitMode::Unconstrained) return;
    float size = Size(0, horizontal_);
    // Writing just on a difference leaves a settled rectangle untouched, since this runs every
    // frame.
    if (rt->rect().width != size) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size);
}

void ContentSizeFitter::SetLayoutVertical() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || vertical_ == FitMode::Unconstrained) return;
    // Measured here rather than with the width, so that the label is asked for its height after
    // its new width is in place.
    float size = Size(1, vertical_);
    if (rt->rect().height != size) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
