#pragma once
// Sizes its rectangle to its label's preferred width and/or height (or an image's sprite size),
// when the layout is brought up to date: every frame, and on LayoutRebuilder's request.
#include "engine/core/Component.h"

namespace Engine {

class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontal_; }
    void set_horizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void set_verticalFit(FitMode m) { vertical_ = m; }

    // Width first: a wrapped label's height follows its width.
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    void Apply() {
        SetLayoutHorizontal();
        SetLayoutVertical();
    }

    void Fields(FieldVisitor& f) override;

private:
    float Size(int axis, FitMode mode) const;
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine
