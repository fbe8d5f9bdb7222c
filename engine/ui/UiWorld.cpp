/*
 * Flattens the enabled canvases into an ordered list of graphics and draws it. The input hook
 * brings layout in step, and the render hook does so again before rebuilding the draw list. Both
 * the layout and the collecting pass start from the same sorted root canvases. The collecting pass
 * walks each hierarchy with a context passed by value, so alpha, raycast and clip state flow down
 * to children but never across to siblings. Canvases and event systems are held as raw pointers,
 * so they have to be removed before they are destroyed.
 */
#include "engine/ui/UiWorld.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

UiWorld::UiWorld()
    : metrics_(std::make_unique<FixedAdvanceFontMetrics>()), pointerSource_(std::make_unique<NoPointerSource>()) {}

UiWorld::~UiWorld() = default;

UiWorld* UiWorld::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<UiWorld>() : nullptr;
}

void UiWorld::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void UiWorld::SetFontMetrics(std::unique_ptr<IFontMetrics> metrics) {
    // Null brings back the fixed-advance metric, because fontMetrics() dereferences the pointer
    // unchecked.
    metrics_ = metrics ? std::move(metrics) : std::make_unique<FixedAdvanceFontMetrics>();
}

std::shared_ptr<SpriteAtlas> UiWorld::defaultSpriteAtlas() {
    if (!atlas_ && !atlasTried_) {
        // Raised before the load, so a missing atlas costs one failed attempt rather than one per
        // call.
        atlasTried_ = true;
        atlas_ = Resources::Load<SpriteAtlas>(kDefaultAtlasPath);
    }
    return atlas_;
}

void UiWorld::SetDefaultSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    // Setting null also lowers the flag, so the next request tries the default path again.
    atlasTried_ = atlas_ != nullptr;
}

void UiWorld::Add(Canvas* c) {
    // Adding a canvas twice keeps its first position in the list.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiWorld::Remove(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }

void UiWorld::Add(EventSystem* e) {
    // Unlike a canvas, an event system added again moves to the back and so becomes the current
    // one.
    Remove(e);
    eventSystems_.push_back(e);
}
void UiWorld::Remove(EventSystem* e) {
    eventSystems_.erase(std::remove(eventSystems_.begin(), eventSystems_.end(), e), eventSystems_.end());
}

void UiWorld::OnInput() { SyncLayout(); }

void UiWorld::OnRender() { BuildDrawList(); }

namespace {

// Sibling indices from the root down: hierarchy order of two objects of one scene.
std::vector<int> HierarchyKey(const Transform* t) {
    std::vector<int> key;
    // Keys compare element by element, so {0, 2} sorts before {0, 2, 1}, and that before {1}: a
    // parent precedes its children, and a whole subtree precedes the next sibling.
    for (; t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<Canvas*> RootCanvases(const std::vector<Canvas*>& all) {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : all)
        if (c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back({HierarchyKey(c->transform()), c});
    // Stable, so canvases with equal keys stay in the order they were enabled.
    std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (auto& r : roots) out.push_back(r.second);
    return out;
}

// The axis-aligned box around the four corners. A rotated rectangle gets a looser box: a 10 by 10
// square turned 45 degrees gives about 14.1 by 14.1.
Rect ScreenBounds(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Disjoint inputs give an empty rectangle, not a negative one: x ranges 0..10 and 20..30 yield
    // x0 = 20 and x1 = 10, which becomes 20..20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

struct Batch {
    int order = 0;
    std::vector<UiElement> elements;
};

struct Collector {
    std::vector<Batch> batches;

    // batch is an index rather than a reference because a nested canvas may grow the vector and
    // move its elements.
    void Visit(Transform* t, UiElement ctx, size_t batch, bool isBatchRoot) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        if (Canvas* c = go->GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            ctx.canvas = c;
            // A nested canvas with its own sorting takes its whole subtree into a new batch but
            // keeps the inherited alpha and clip. The same object is visited again as a batch
            // root, which stops it from branching off a second time.
            if (!isBatchRoot && c->overrideSorting()) {
                batches.push_back({c->sortingOrder(), {}});
                ctx.sortingOrder = c->sortingOrder();
                Visit(t, ctx, batches.size() - 1, true);
                return;
            }
        }
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Under a parent alpha of 0.5, a group of 0.5 gives 0.25; one that ignores its parents
            // gives 0.5 and drops whatever was gathered so far.
            if (g->ignoreParentGroups()) {
                ctx.alpha = g->alpha();
                ctx.raycastable = g->blocksRaycasts();
            } else {
                ctx.alpha *= g->alpha();
                ctx.raycastable = ctx.raycastable && g->blocksRaycasts();
            }
        }
        Mask* mask = go->GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            UiElement e = ctx;
            e.graphic = g;
            auto* mg = dynamic_cast<MaskableGraphic*>(g);
            // Only this element's copy is changed; children of the object are still clipped.
            if (mg && !mg->maskable()) e.clipped = false;
            if (mask && !mask->showMaskGraphic()) e.drawn = false;
            batches[batch].elements.push_back(e);
        }
        auto* rectMask = go->GetComponent<RectMask2D>();
        // The clip is narrowed after the object's own graphics were recorded, so a mask limits its
        // children and not itself.
        if (mask || (rectMask && rectMask->enabled()))
            if (auto* rt = go->GetComponent<RectTransform>()) {
                Rect r = ScreenBounds(rt);
                // ctx.clip means nothing until clipped is set, so the outermost mask replaces it
                // instead of intersecting.
                ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
                ctx.clipped = true;
            }
        for (Transform* child : t->Children()) Visit(child, ctx, batch, false);
    }
};

void SyncSubtree(Transform* t) {
    GameObject* go = t->gameObject();
    // Fitters run before the position is synced, and a parent before its children. Inactive
    // objects are walked too; only their fitters are left out.
    for (auto* fitter : go->GetComponents<ContentSizeFitter>())
        if (fitter->isActiveAndEnabled()) fitter->Apply();
    if (auto* rt = go->GetComponent<RectTransform>()) rt->SyncPosition();
    for (Transform* child : t->Children()) SyncSubtree(child);
}

}  // namespace

void UiWorld::SyncLayout() {
    for (Canvas* c : RootCanvases(canvases_)) {
        if (auto* rt = c->rectTransform()) rt->SyncChain();
        SyncSubtree(c->transform());
    }
}

std::vector<UiElement> UiWorld::CollectElements() {
    Collector col;
    for (Canvas* c : RootCanvases(canvases_)) {
        col.batches.push_back({c->sortingOrder(), {}});
        UiElement ctx;
        ctx.canvas = c;
        ctx.sortingOrder = c->sortingOrder();
        col.Visit(c->transform(), ctx, col.batches.size() - 1, true);
    }
    // Stable, so equal orders keep hierarchy order. Root A (0) with a nested canvas (5), followed
    // by root B (0), comes out as A, B, nested.
    std::stable_sort(col.batches.begin(), col.batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    std::vector<UiElement> out;
    for (auto& b : col.batches) out.insert(out.end(), b.elements.begin(), b.elements.end());
    return out;
}

void UiWorld::BuildDrawList() {
    SyncLayout();
    drawList_.Clear();
    drawList_.screenWidth = width_;
    drawList_.screenHeight = height_;
    for (const UiElement& e : CollectElements()) {
        // Hidden and fully transparent elements are dropped only here; CollectElements() still
        // returns them.
        if (!e.drawn || e.alpha <= 0.0f) continue;
        Runtime::Guard("UI draw", e.graphic, [&] { e.graphic->Draw(drawList_, e); });
    }
}

}  // namespace Engine
