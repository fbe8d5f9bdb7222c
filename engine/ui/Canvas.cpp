/*
 * Registers canvases with the UI world while they are enabled and works out the values they share
 * through nesting. Camera, scale and pixels per unit come from the root canvas, found by walking
 * up the parents; sorting order can be overridden on the way. Nothing found by the walk is cached,
 * so reparenting takes effect at the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

ENGINE_REGISTER(Canvas, "Engine.Canvas").Base("Engine.Behaviour");

void Canvas::Fields(FieldVisitor& f) {
    f("renderMode", renderMode_);
    f("sortingOrder", sortingOrder_);
    f("overrideSorting", overrideSorting_);
    f("scaleFactor", scaleFactor_);
    f("worldCamera", worldCamera_);
}

Canvas::~Canvas() {
    // The world is asked for anew instead of being stored, since it may be gone by the time the
    // canvas is destroyed.
    if (registered_)
        if (auto* w = UiWorld::Current()) w->Remove(this);
}

void Canvas::Awake() {
    // An existing RectTransform is reused; one is added only when the object has none.
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->SetCanvas(this);
}

void Canvas::OnEnable() {
    if (auto* w = UiWorld::Current()) {
        w->Add(this);
        registered_ = true;
    }
    // A root canvas stands where the screen puts it at once: code that reads or writes world
    // positions before the next frame's layout pass sees screen pixels.
    if (isRootCanvas())
        if (auto* rt = rectTransform()) rt->SyncPosition();
}

void Canvas::OnDisable() {
    if (registered_)
        if (auto* w = UiWorld::Current()) w->Remove(this);
    registered_ = false;
}

Object* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The root's render mode decides, so a nested canvas's own mode and camera have no effect.
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera_.get();
}

Canvas* Canvas::parentCanvas() const {
    Transform* t = transform();
    // Starts at the parent, so a canvas never finds itself.
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    // An override is absolute, not added to the parent's order: own 3 under parent 5 gives 3 with
    // it and 5 without.
    if (overrideSorting_) return sortingOrder_;
    const Canvas* p = parentCanvas();
    return p ? p->EffectiveSortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (const Canvas* p = parentCanvas()) return p->scaleFactor();
    // On a root, an enabled scaler takes precedence over the stored factor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(ScreenSize());
    // Fields can load a zero or negative factor past the setter's check, so it is tested again
    // here.
    return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

void Canvas::set_scaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1.0f; }

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (auto* scaler = root->GetComponent<CanvasScaler>()) return scaler->referencePixelsPerUnit();
    return 100.0f;
}

Vector2 Canvas::ScreenSize() const {
    if (auto* w = UiWorld::Current()) return Vector2(static_cast<float>(w->screenWidth()), static_cast<float>(w->screenHeight()));
    return Vector2(static_cast<float>(UiWorld::kDefaultWidth), static_cast<float>(UiWorld::kDefaultHeight));
}

// Screen pixels become canvas units: 1920 x 1080 at scale 2 gives 960 x 540.
Vector2 Canvas::RootSize() const { return ScreenSize() / scaleFactor(); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Engine
