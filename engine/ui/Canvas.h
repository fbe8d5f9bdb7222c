#pragma once
// The root of a UI tree. A root canvas covers the screen: its rectangle is the screen size
// divided by its scale factor (from a CanvasScaler on the same object) and its world space is
// screen pixels, origin at the bottom-left. Canvases draw by sorting order, then in the order
// they were enabled; inside a canvas, in hierarchy order with later siblings on top. A nested
// canvas draws with its parent unless it overrides the sorting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas final : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode m) { renderMode_ = m; }
    // Any object standing for a camera; reported as the events' camera in camera mode. The
    // layout is that of an overlay in both modes.
    Object* worldCamera() const { return worldCamera_.get(); }
    void set_worldCamera(Object* camera) { worldCamera_ = camera; }
    // The camera events report: none for an overlay.
    Object* eventCamera() const;

    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool v) { overrideSorting_ = v; }
    // The order this canvas draws at: its own for a root or an overriding canvas, else its parent's.
    int EffectiveSortingOrder() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The nearest canvas above this one, or null.
    Canvas* parentCanvas() const;

    // Canvas units to pixels: the scaler's factor for a root (1 without one), the root's for a
    // nested canvas.
    float scaleFactor() const;
    void set_scaleFactor(float s);
    float referencePixelsPerUnit() const;

    // Pixels of the screen the canvas covers, and that size in canvas units.
    Vector2 ScreenSize() const;
    Vector2 RootSize() const;

    RectTransform* rectTransform() const;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    Ref<Object> worldCamera_;
    bool registered_ = false;
};

}  // namespace Engine
