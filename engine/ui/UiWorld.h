#pragma once
// The UI module of a runtime: the enabled canvases, the screen they cover, the font metrics
// text is laid out with, the default sprite atlas, the pointer source the event system reads,
// and the frame's draw list. Layout is kept in step at the start of each frame and before
// drawing; the draw list is rebuilt in the render phase.
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Math.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/IPointerSource.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class Canvas;
class EventSystem;
class Graphic;
class GameObject;
class SpriteAtlas;

// One graphic in drawing order, with what its parents add to it.
struct UiElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;    // the nearest canvas
    int sortingOrder = 0;
    float alpha = 1.0f;          // canvas groups' alpha
    bool raycastable = true;     // no canvas group above stops raycasts
    bool drawn = true;           // false for a mask's hidden graphic
    bool clipped = false;        // inside a mask
    Rect clip;                   // screen pixels
};

class UiWorld final : public EngineModule {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr const char* kDefaultAtlasPath = "ui/SpriteAtlas";

    UiWorld();
    ~UiWorld() override;
    const char* ModuleName() const override { return "ui"; }
    void OnInput() override;
    void OnRender() override;

    // The current runtime's UI world, or null.
    static UiWorld* Current();

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Sizes below 1 pixel are raised to 1.
    void SetScreenSize(int width, int height);

    // Never null: a fixed-advance metric until another is set (the desktop sets ImGui's font).
    const IFontMetrics& fontMetrics() const { return *metrics_; }
    void SetFontMetrics(std::unique_ptr<IFontMetrics> metrics);

    // The atlas of rich-text sprite tags and sprites named without an atlas: the one set here,
    // else the asset at kDefaultAtlasPath (null when it cannot be loaded).
    std::shared_ptr<SpriteAtlas> defaultSpriteAtlas();
    void SetDefaultSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas);

    // The pointers the event system reads; a source that reports nothing by default.
    IPointerSource& pointerSource() { return *pointerSource_; }
    template <class T>
    T* SetPointerSource(std::unique_ptr<T> source) {
        T* raw = source.get();
        if (raw) pointerSource_ = std::move(source);
        else pointerSource_ = std::make_unique<NoPointerSource>();
        return raw;
    }

    // Enabled canvases on active objects, in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Add(Canvas* c);
    void Remove(Canvas* c);

    // The event system of the scene (the last one enabled).
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }
    void Add(EventSystem* e);
    void Remove(EventSystem* e);

    // Every drawn graphic, bottom first: canvases by sorting order, then hierarchy order.
    std::vector<UiElement> CollectElements();
    // Puts every rectangle where its layout says and applies the size fitters.
    void SyncLayout();
    // Rebuilds the draw list now (the render phase does it every frame).
    void BuildDrawList();
    const UiDrawList& drawList() const { return drawList_; }

private:
    struct NoPointerSource final : IPointerSource {
        std::vector<PointerInput> Sample() override { return {}; }
    };
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::unique_ptr<IFontMetrics> metrics_;
    std::shared_ptr<SpriteAtlas> atlas_;
    bool atlasTried_ = false;
    std::unique_ptr<IPointerSource> pointerSource_;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    UiDrawList drawList_;
};

}  // namespace Engine
