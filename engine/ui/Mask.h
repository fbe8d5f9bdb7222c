#pragma once
// Clips what lies under its object to its rectangle, for drawing and for raycasts. The mask's
// own graphic is drawn unless showMaskGraphic is off (it is still hit by raycasts then).
// Clipping is by the rectangle's screen bounds; the graphic's shape does not cut.
#include "engine/core/Component.h"

namespace Engine {

class Mask final : public Behaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool v) { showMaskGraphic_ = v; }
    void Fields(FieldVisitor& f) override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Engine
