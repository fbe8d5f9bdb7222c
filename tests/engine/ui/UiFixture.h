/*
 * Gives UI tests a runtime to step and a pointer to script. The constructor hands a UiWorld to the
 * runtime and a ScriptedPointerSource to that world, and keeps raw pointers to both. A test then
 * builds its canvas, queues pointer actions and steps frames to have them handled. Logging
 * components can share one vector in the fixture, so the order of events across objects reads as a
 * list of strings. The event system is not made up front: a test that needs one calls
 * MakeEventSystem().
 */
#pragma once
// A headless runtime with the UI module, an 800x600 screen, scripted pointers, and helpers
// that build small canvases in code. Rectangles made with Box() are placed in screen pixels
// from the bottom-left of their parent, so expected values can be read off directly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedPointerSource.h"
#include "engine/ui/UiWorld.h"

namespace UiTest {

using namespace Engine;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Corner 0 is the bottom-left and corner 2 the top-right, which are the minimum and maximum as
// long as the transform is not rotated.
inline Rect ScreenRect(const RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Writes every pointer event it takes as "Kind:object" into a shared log.
class EventLog : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned; Log() points it at the fixture's vector. While it is null, only events is filled.
    std::vector<std::string>* log = nullptr;
    std::vector<PointerEventData> events;  // copies, in order

    void OnPointerDown(PointerEventData& e) override { Say("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Say("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Say("Click", e); }
    void OnPointerEnter(PointerEventData& e) override { Say("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Say("Exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Say("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Say("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Say("EndDrag", e); }

private:
    void Say(const char* kind, PointerEventData& e) {
        if (log) log->push_back(std::string(kind) + ":" + name());
        // The copy keeps the event as it was at this call, whatever is written to e later.
        events.push_back(e);
    }
};

// Handlers of one kind only, for bubbling.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    // Set by hand, since Log() attaches an EventLog and not this type; while null, clicks are
    // taken but not recorded.
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override {
        if (log) log->push_back("Click:" + name());
    }
};
class DownOnly : public Behaviour, public IPointerDownHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override {
        if (log) log->push_back("Down:" + name());
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        auto world = std::make_unique<UiWorld>();
        // Taken before the move, which leaves world empty and the runtime as the owner.
        ui = world.get();
        h.runtime().AddModule(std::move(world));
        ui->SetScreenSize(kWidth, kHeight);
        pointer = ui->SetPointerSource(std::make_unique<ScriptedPointerSource>());
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->set_sortingOrder(sortingOrder);
        return c;
    }

    // A rectangle pinned to the parent's bottom-left corner: x, y, w, h in the parent's units.
    RectTransform* Box(const std::string& name, Component* parent, float x, float y, float w, float h) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors and the pivot at zero, sizeDelta is the size itself and
        // anchoredPosition the offset of the bottom-left corner. The parameter h hides the harness
        // member of that name in here.
        rt->set_anchorMin(Vector2::zero);
        rt->set_anchorMax(Vector2::zero);
        rt->set_pivot(Vector2::zero);
        rt->set_sizeDelta(Vector2(w, h));
        rt->set_anchoredPosition(Vector2(x, y));
        return rt;
    }

    // A rectangle with its own anchors, pivot, position and size.
    RectTransform* Layout(const std::string& name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 pivot, Vector2 anchored, Vector2 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        rt->set_pivot(pivot);
        // This is added to the span between the anchors: {0, 600} with anchors {0, 1} and {1, 1}
        // is as wide as the parent and 600 tall.
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(anchored);
        return rt;
    }

    Image* MakeImage(const std::string& name, Component* parent, float x, float y, float w, float hgt,
                     Color color = Color::white) {
        auto* img = Box(name, parent, x, y, w, hgt)->gameObject()->AddComponent<Image>();
        img->set_color(color);
        return img;
    }

    EventLog* Log(Component* on) {
        auto* l = on->gameObject()->AddComponent<EventLog>();
        l->log = &log;
        return l;
    }

    EventSystem* MakeEventSystem() {
        // Later calls return the first event system, so a second one is not made by accident.
        if (!events) events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        return events;
    }

    // One frame with the pointer work scripted before it.
    void Frame() { h.Step(1); }
    void Click(int finger, Vector2 at) {
        // Down and up go into separate frames, so each is handled as a step of its own.
        pointer->Press(finger, at);
        Frame();
        pointer->Release(finger);
        Frame();
    }
    void MouseClick(Vector2 at) {
        pointer->MouseDown(at);
        Frame();
        pointer->MouseUp(at);
        Frame();
    }

    // Declared before h and so destroyed after it: the vector is still there for an EventLog while
    // the harness shuts down.
    std::vector<std::string> log;
    Testing::EngineHarness h;
    UiWorld* ui = nullptr;
    ScriptedPointerSource* pointer = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace UiTest
