#pragma once
// Chooses a root canvas's scale factor from the screen: a constant factor, or the screen
// compared with a reference resolution, matching its width, its height or a blend (in log
// space, so that 0.5 halves the difference of a wide and a tall screen).
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return mode_; }
    void set_uiScaleMode(ScaleMode m) { mode_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float s) { scaleFactor_ = s; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void set_referenceResolution(const Vector2& r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void set_screenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The factor for a screen of that many pixels; never zero or negative.
    float ComputeScaleFactor(const Vector2& screenSize) const;

    void Fields(FieldVisitor& f) override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
