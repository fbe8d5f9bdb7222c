/*
 * Turns sampled pointer input into enter, exit, down, up, click and drag calls on UI objects.
 * Update samples the source once and passes each pointer to Process, which raycasts, then handles
 * press and release, hovering and dragging in that order. What a pointer is doing lives in its
 * PointerEventData in pointers_, kept from frame to frame; a mouse keeps its entry after a
 * release, a touch loses it. Handlers may disable the system in the middle of a frame, so
 * cancelling is then put off until the loops have stopped.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

ENGINE_REGISTER(EventSystem, "Engine.EventSystem").Base("Engine.Behaviour");

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

void SetPress(PointerEventData& ev, GameObject* go) {
    // lastPress moves on just when the object changes. Press A, release, press A: the release
    // stores A in lastPress, which is what the second press is compared with to count a double
    // click.
    if (ev.pointerPress.get() == go) return;
    ev.lastPress = ev.pointerPress;
    ev.pointerPress = go;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Finds the nearest shared ancestor. An object counts as its own ancestor, so a panel and a
    // button inside it give the panel; objects in separate trees give null.
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
            if (t1 == t2) return t1->gameObject();
    return nullptr;
}
}  // namespace

void EventSystem::Fields(FieldVisitor& f) { f("pixelDragThreshold", dragThreshold_); }

EventSystem* EventSystem::current() {
    auto* w = UiWorld::Current();
    return w ? w->eventSystem() : nullptr;
}

EventSystem::~EventSystem() {
    // Covers a system destroyed while still registered; after OnDisable the flag is already false.
    if (registered_)
        if (auto* w = UiWorld::Current()) w->Remove(this);
}

void EventSystem::OnEnable() {
    if (auto* w = UiWorld::Current()) {
        w->Add(this);
        registered_ = true;
    }
}

void EventSystem::CancelAll() {
    // The map is emptied before any handler runs, so a handler that gets back to this object finds
    // no pointers and cannot disturb the loop.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, ev] : pointers) Cancel(ev);
}

void EventSystem::OnDisable() {
    // Pressed objects hear of the release rather than stay pressed; a handler that disables
    // the event system has its pointers cancelled once it returns.
    if (processing_) cancelPending_ = true;
    else CancelAll();
    if (registered_)
        if (auto* w = UiWorld::Current()) w->Remove(this);
    registered_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // Stored before the handlers run, so they see the new selection, and one that selects
    // something else is compared against it.
    selected_ = go;
    ExecuteEvents::Execute<Selectable>(old, [](Selectable& s) { s.OnDeselect(); });
    ExecuteEvents::Execute<Selectable>(go, [](Selectable& s) { s.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.gameObject.get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& pos) const {
    std::vector<RaycastResult> out;
    auto* w = UiWorld::Current();
    if (!w) return out;
    std::vector<UiElement> elements = w->CollectElements();
    // Walked from the end so that later elements, drawn on top, come first; Process takes the
    // front hit as the object under the pointer.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements[static_cast<size_t>(i)];
        Graphic* g = e.graphic;
        if (!g->raycastTarget() || !e.raycastable) continue;
        if (e.clipped && !e.clip.Contains(pos)) continue;
        if (!g->Raycast(pos)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.camera = e.canvas ? e.canvas->eventCamera() : nullptr;
        r.sortingOrder = e.sortingOrder;
        r.depth = i;
        r.screenPosition = pos;
        out.push_back(std::move(r));
    }
    return out;
}

void EventSystem::Update() {
    // With several systems enabled, just the current one samples the input, so no event is sent
    // twice.
    if (current() != this) return;
    auto* w = UiWorld::Current();
    if (!w) return;
    std::vector<PointerInput> inputs = w->pointerSource().Sample();
    std::set<int> seen;
    // While this is set, OnDisable leaves pointers_ alone, because Process works on a reference
    // into it and clearing the map would leave that dangling.
    processing_ = true;
    for (const PointerInput& in : inputs) {
        if (cancelPending_) break;
        if (!seen.insert(in.pointerId).second) continue;  // one report per pointer
        Process(in);
    }
    // Pointers the source no longer reports were lifted without a release.
    for (auto it = pointers_.begin(); it != pointers_.end() && !cancelPending_;) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // Taken out of the map first, so the iterator is already valid and the data stays alive
        // while the handlers run.
        PointerEventData gone = std::move(it->second);
        it = pointers_.erase(it);
        Cancel(gone);
    }
    processing_ = false;
    if (cancelPending_) {
        // Reset before cancelling, so that the system starts its next enabled frame without a
        // stale request.
        cancelPending_ = false;
        CancelAll();
    }
}

void EventSystem::Process(const PointerInput& in) {
    // Must be asked before the next line, which creates the entry.
    bool isNew = pointers_.find(in.pointerId) == pointers_.end();
    PointerEventData& ev = pointers_[in.pointerId];
    ev.pointerId = in.pointerId;
    ev.button = PointerEventData::InputButton::Left;
    // A new pointer or a fresh press has no movement: a press landing far from the last position
    // must not count as a jump. Otherwise going from (100, 50) to (104, 50) gives (4, 0).
    ev.delta = (isNew || in.pressedThisFrame) ? Vector2::zero : in.position - ev.position;
    ev.position = in.position;
    ev.Reset();
    auto hits = RaycastAll(ev.position);
    ev.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    if (!hits.empty()) ev.pointerCurrentRaycast.screenPosition = ev.position;

    bool touch = !in.IsMouse();
    ProcessPress(ev, in.pressedThisFrame, in.releasedThisFrame, touch);
    // A lifted finger hovers over nothing, and ProcessPress has already sent its exits. The erase
    // ends the life of ev, so the function has to return at once.
    if (touch && in.releasedThisFrame) {
        pointers_.erase(in.pointerId);
        return;
    }
    ProcessMove(ev);
    ProcessDrag(ev);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<Selectable>(over);
    // Pressing on or inside the selected object keeps the selection; a press elsewhere clears it.
    // Selecting the new object is not done here.
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& ev, bool pressed, bool released, bool touch) {
    GameObject* over = ev.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        ev.eligibleForClick = true;
        ev.delta = Vector2::zero;
        ev.dragging = false;
        ev.useDragThreshold = true;
        ev.pressPosition = ev.position;
        ev.pointerPressRaycast = ev.pointerCurrentRaycast;
        ev.pressEventCamera = ev.pointerCurrentRaycast.camera;
        ev.enterEventCamera = ev.pointerCurrentRaycast.camera;
        DeselectIfSelectionChanged(over);
        // Hovering is brought up to date first, so an object hears of the enter before the down.
        if (ev.pointerEnter.get() != over) HandleEnterExit(ev, over);

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(ev); });
        // An object that handles clicks but not presses still becomes the pressed one; without
        // this the release would find no match and send it no click.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = Time::unscaledTime();
        // Time runs from press to press. Presses on one object at 1.0 and 1.2 seconds count 1 and
        // 2, and another at 1.4 counts 3; waiting until 1.6 instead starts again at 1.
        if (newPressed && newPressed == ev.lastPress.get() && now - ev.clickTime < kDoubleClickSeconds) ++ev.clickCount;
        else ev.clickCount = 1;
        ev.clickTime = now;
        SetPress(ev, newPressed);
        ev.rawPointerPress = over;
        ev.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (ev.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                ev.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(ev); });
    }
    if (released) {
        // The up goes to the pressed object wherever the pointer is now. The click also needs that
        // same object to be the click handler under the pointer, so sliding off before the release
        // cancels it.
        ExecuteEvents::Execute<IPointerUpHandler>(ev.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (ev.pointerPress && ev.pointerPress.get() == clickHandler && ev.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(ev.pointerPress.get(),
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(ev); });
        // Has to follow the up and the click, since it clears pointerPress and eligibleForClick,
        // which both rely on.
        EndPressAndDrag(ev);
        if (touch) {
            HandleEnterExit(ev, nullptr);
        } else if (over != ev.pointerEnter.get()) {
            // A mouse released over another object leaves everything it hovered, then enters the
            // new object's whole chain afresh.
            HandleEnterExit(ev, nullptr);
            HandleEnterExit(ev, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& ev) { HandleEnterExit(ev, ev.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& ev) {
    if (!ev.IsPointerMoving() || !ev.pointerDrag) return;
    if (!ev.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Squares are compared, which avoids a root. With a threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100 and starts the drag.
        bool far = (ev.pressPosition - ev.position).sqrMagnitude() >= threshold * threshold;
        if (!ev.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(ev.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(ev); });
            ev.dragging = true;
        }
    }
    if (!ev.dragging) return;
    // A drag takes the pointer from the pressed object (a button inside a scroll view).
    if (ev.pointerPress.get() != ev.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(ev.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
        ev.eligibleForClick = false;
        // With the press cleared, the later release sends the object neither a second up nor a
        // click.
        SetPress(ev, nullptr);
        ev.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(ev.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(ev); });
}

// After the up: the press is over and a running drag ends.
void EventSystem::EndPressAndDrag(PointerEventData& ev) {
    ev.eligibleForClick = false;
    SetPress(ev, nullptr);
    ev.rawPointerPress = nullptr;
    // OnEndDrag runs while dragging and pointerDrag are still set; they are cleared after it. A
    // press that never became a drag gets no end event.
    if (ev.pointerDrag && ev.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(ev.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(ev); });
    ev.dragging = false;
    ev.pointerDrag = nullptr;
}

void EventSystem::Cancel(PointerEventData& ev) {
    // Like a release, but without the click: up, then the end of a running drag, then the exits.
    ExecuteEvents::Execute<IPointerUpHandler>(ev.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
    EndPressAndDrag(ev);
    HandleEnterExit(ev, nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& ev, GameObject* newEnter) {
    // Either the pointer leaves everything, or there is no current object, perhaps because it was
    // destroyed. What is still in hovered gets its exit here, and the list is moved out first so
    // that handlers cannot change it during the loop.
    if (!newEnter || !ev.pointerEnter) {
        auto hovered = std::move(ev.hovered);
        ev.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(ev); });
        if (!newEnter) {
            ev.pointerEnter = nullptr;
            return;
        }
    }
    if (ev.pointerEnter.get() == newEnter) return;
    // Moving from one button to another in the same panel makes the panel the common object: the
    // first button exits, the second enters, and the panel and its parents hear nothing.
    GameObject* common = FindCommonRoot(ev.pointerEnter.get(), newEnter);
    if (GameObject* old = ev.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(ev); });
            // References whose objects are gone are dropped in the same pass.
            ev.hovered.erase(std::remove_if(ev.hovered.begin(), ev.hovered.end(),
                                            [&](const Ref<GameObject>& r) { return r.get() == go || !r; }),
                             ev.hovered.end());
        }
    }
    ev.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Moving from a child to its parent makes the parent the common object, so the loop ends
        // at once and the parent, already entered, is not entered twice.
        if (go == common) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(ev); });
        ev.hovered.push_back(go);
    }
}

}  // namespace Engine
