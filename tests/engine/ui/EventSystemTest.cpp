/*
 * Plays scripted pointers against small canvases and checks which object is hit and which handlers
 * are called, in what order. A test changes the pointer, then Frame() lets the event system sample
 * it, cast a ray and send events, and the handlers add entries such as "Down:A" to a log shared by
 * the whole test. Nothing is dispatched before that frame, and changes made between two frames
 * reach the system together. Tests clear the log between phases to look at one step alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/CallbackPointerSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

using namespace UiTest;

namespace {

using Strings = std::vector<std::string>;

// Press, release and click only: a button inside a scroll view.
class PressOnly : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Has to be set right after the component is added: the handlers use it without a check. The
    // log belongs to the fixture.
    Strings* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("Down:" + name()); }
    void OnPointerUp(PointerEventData&) override { log->push_back("Up:" + name()); }
    void OnPointerClick(PointerEventData&) override { log->push_back("Click:" + name()); }
};

// A handler that fails, put on the same object as a working one to see whether the working one is
// still called.
class Throws : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

class UiEvents : public UiFixture {
protected:
    void SetUp() override {
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    // Entries of the log from the first of that kind on.
    Strings Only(const std::string& prefix) const {
        Strings out;
        // A backward search from position 0 can match nowhere but at the start, so "Drag:" does
        // not pick up "BeginDrag:A".
        for (auto& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    // The results come topmost first, so the front one is what a pointer there would reach. Null
    // means nothing was hit.
    GameObject* Hit(Vector2 at) {
        auto hits = events->RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

// ---- Pointer sources ----

TEST(UiPointerSource, ScriptedPointersReportEachChangeOnce) {
    ScriptedPointerSource s;
    EXPECT_TRUE(s.Sample().empty()) << "no mouse until it moves";
    // Calls gather up until the next Sample(), which reports them together and uses up the press
    // and release flags.
    s.Press(2, {10, 10});
    s.Press(2, {50, 50});  // already down: ignored
    s.Move(9, {1, 1});     // not down: ignored
    s.Release(9);
    auto a = s.Sample();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].pointerId, 2);
    EXPECT_EQ(a[0].position, Vector2(10, 10));
    EXPECT_TRUE(a[0].pressedThisFrame && a[0].held && !a[0].releasedThisFrame);
    // The finger is still held, so the next sample reports it again at its new place but no longer
    // as pressed.
    s.Move(2, {20, 20});
    auto b = s.Sample();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FALSE(b[0].pressedThisFrame);
    EXPECT_EQ(b[0].position, Vector2(20, 20));
    s.Release(2);
    auto c = s.Sample();
    // A released pointer is reported one last time, so the release can be seen, although IsDown()
    // already says no.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(c[0].releasedThisFrame && !c[0].held);
    EXPECT_FALSE(s.IsDown(2));
    // Gone after its release; the mouse shows once there is one and no finger is down.
    s.MouseMove({5, 5});
    auto d = s.Sample();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].IsMouse());
    s.Press(1, {0, 0});
    // The mouse still exists but is left out while finger 1 is down, so the finger is the one at
    // index 0.
    EXPECT_FALSE(s.Sample()[0].IsMouse());
    // A tap within one frame is a press and a release with nothing held.
    s.Release(1);
    // Uses up the finger's release; without this sample the finger would still be reported
    // alongside the mouse below.
    s.Sample();
    s.MouseDown();
    // No sample is taken between the two calls, so both changes have to come out of the same one.
    s.MouseUp();
    auto e = s.Sample();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].pressedThisFrame && e[0].releasedThisFrame && !e[0].held);
    s.RemoveMouse();
    EXPECT_TRUE(s.Sample().empty());
}

TEST_F(UiEvents, WithoutAPointerSourceNothingHappens) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    // The type is spelled out because nullptr gives nothing to deduce it from. After this the
    // system still has a source to ask, and it reports no pointers.
    EXPECT_EQ(ui->SetPointerSource<ScriptedPointerSource>(nullptr), nullptr);
    Frame();
    EXPECT_TRUE(ui->pointerSource().Sample().empty());
    // A source whose callback is empty has to be sampled without calling it.
    ui->SetPointerSource(std::make_unique<CallbackPointerSource>(nullptr));
    Frame();
    EXPECT_TRUE(log.empty());
}

// ---- Raycasts ----

TEST_F(UiEvents, RaycastTakesTheTopmostTarget) {
    Image* back = MakeImage("Back", canvas, 0, 0, 200, 200);
    Image* front = MakeImage("Front", canvas, 50, 50, 100, 100);
    EXPECT_EQ(Hit({100, 100}), front->gameObject()) << "a later sibling is on top";
    EXPECT_EQ(Hit({10, 10}), back->gameObject());
    EXPECT_EQ(Hit({300, 300}), nullptr);
    auto all = events->RaycastAll({100, 100});
    ASSERT_EQ(all.size(), 2u);
    // The greater depth is drawn later and lies on top, which is why it comes first in the list.
    EXPECT_GT(all[0].depth, all[1].depth);

    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(Hit({100, 100}), back->gameObject());
    // Puts Front back on top; otherwise the checks below would hit Back whatever was switched off.
    front->transform()->SetAsLastSibling();

    // Not a target, disabled, inactive: looked through.
    front->set_raycastTarget(false);
    EXPECT_EQ(Hit({100, 100}), back->gameObject());
    front->set_raycastTarget(true);
    front->set_enabled(false);
    EXPECT_EQ(Hit({100, 100}), back->gameObject());
    front->set_enabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Hit({100, 100}), back->gameObject());
    front->gameObject()->SetActive(true);
    // Invisible is still hit.
    front->set_color(Color::clear);
    EXPECT_EQ(Hit({100, 100}), front->gameObject());
}

TEST_F(UiEvents, RaycastOrdersCanvasesBySortingOrder) {
    Canvas* top = MakeCanvas("Top", 5);
    Image* high = MakeImage("High", top, 0, 0, 100, 100);
    Image* low = MakeImage("Low", canvas, 0, 0, 100, 100);  // later in hierarchy, lower order
    EXPECT_EQ(Hit({50, 50}), high->gameObject());
    // Below the other canvas now, so Low wins at the same point without any change in the
    // hierarchy.
    top->set_sortingOrder(-1);
    EXPECT_EQ(Hit({50, 50}), low->gameObject());
    // A nested canvas that overrides the sorting lifts its subtree.
    auto* nested = Box("Nested", canvas, 0, 0, 100, 100)->gameObject()->AddComponent<Canvas>();
    // Placed ahead of Low, so until the override is on the hierarchy keeps Lifted underneath.
    nested->transform()->SetAsFirstSibling();
    Image* lifted = MakeImage("Lifted", nested, 0, 0, 100, 100);
    EXPECT_EQ(Hit({50, 50}), low->gameObject());
    nested->set_overrideSorting(true);
    nested->set_sortingOrder(10);
    EXPECT_EQ(Hit({50, 50}), lifted->gameObject());
    // A disabled canvas is not hit.
    nested->set_enabled(false);
    // Disabling the nested canvas takes its graphics out of the raycast too, even though Lifted
    // itself is still enabled.
    EXPECT_EQ(Hit({50, 50}), low->gameObject());
}

TEST_F(UiEvents, RaycastSkipsWhatAGroupLetsThroughAndWhatAMaskCuts) {
    Image* back = MakeImage("Back", canvas, 0, 0, 400, 400);
    RectTransform* panel = Box("Panel", canvas, 0, 0, 200, 200);
    Image* inside = MakeImage("Inside", panel, 0, 0, 300, 300);  // pokes out of the panel
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The group covers its whole subtree: Inside is on top at this point, yet the ray passes
    // through to Back.
    group->set_blocksRaycasts(false);
    EXPECT_EQ(Hit({50, 50}), back->gameObject());
    group->set_alpha(0);
    group->set_blocksRaycasts(true);
    EXPECT_EQ(Hit({50, 50}), inside->gameObject()) << "alpha zero still blocks";
    // A group deeper down that ignores its parents blocks again.
    group->set_blocksRaycasts(false);
    auto* own = inside->gameObject()->AddComponent<CanvasGroup>();
    // Inside's own group stops the search upwards, so the panel's refusal no longer reaches it.
    own->set_ignoreParentGroups(true);
    EXPECT_EQ(Hit({50, 50}), inside->gameObject());
    // Takes both group settings back, so that in the next part the mask alone can change the
    // result.
    own->set_enabled(false);
    group->set_blocksRaycasts(true);

    // Masks clip hits to their rectangle.
    EXPECT_EQ(Hit({250, 250}), inside->gameObject());
    // (250, 250) lies in Inside, which is 300 wide, but outside the panel's 200 x 200. That hit is
    // cut off, while (150, 150) lies in both and stays.
    auto* mask = panel->gameObject()->AddComponent<RectMask2D>();
    EXPECT_EQ(Hit({250, 250}), back->gameObject());
    EXPECT_EQ(Hit({150, 150}), inside->gameObject());
    mask->set_enabled(false);
    EXPECT_EQ(Hit({250, 250}), inside->gameObject());
}

// ---- Routing ----

TEST_F(UiEvents, EventsBubbleToTheFirstHandler) {
    RectTransform* root = Box("Root", canvas, 0, 0, 300, 300);
    RectTransform* parent = Box("Parent", root, 0, 0, 200, 200);
    // The one graphic here, and it has no handler. Root and Parent are plain rectangles that can
    // be reached just by bubbling up from this leaf.
    MakeImage("Leaf", parent, 0, 0, 100, 100);
    Log(root);
    Log(parent);
    MouseClick({50, 50});
    EXPECT_EQ(Only("Down"), (Strings{"Down:Parent"}));
    EXPECT_EQ(Only("Up"), (Strings{"Up:Parent"}));
    EXPECT_EQ(Only("Click"), (Strings{"Click:Parent"}));
    // Entering goes to every object from the hit up.
    EXPECT_EQ(Only("Enter"), (Strings{"Enter:Parent", "Enter:Root"}));

    // A disabled handler does not take events: the next one up does.
    log.clear();
    // The component stays on the object but is passed over, and Root, the next handler up, gets
    // the click.
    parent->GetComponent<EventLog>()->set_enabled(false);
    MouseClick({50, 50});
    EXPECT_EQ(Only("Click"), (Strings{"Click:Root"}));
}

TEST_F(UiEvents, EnterAndExitFollowThePointerAcrossTheHierarchy) {
    RectTransform* panel = Box("Panel", canvas, 0, 0, 300, 100);
    MakeImage("PanelBg", panel, 0, 0, 300, 100);
    Image* a = MakeImage("A", panel, 0, 0, 100, 100);
    Image* b = MakeImage("B", panel, 200, 0, 100, 100);
    Log(panel);
    Log(a);
    Log(b);
    pointer->MouseMove({50, 50});
    Frame();
    // Entering runs from the innermost object outwards. PanelBg is not under the pointer's topmost
    // hit here and logs nothing in any case.
    EXPECT_EQ(log, (Strings{"Enter:A", "Enter:Panel"}));
    log.clear();
    pointer->MouseMove({150, 50});  // the panel's own background
    Frame();
    // PanelBg is a child of the panel, so the pointer is still within the panel and there is
    // neither an exit nor a second enter for it.
    EXPECT_EQ(log, (Strings{"Exit:A"}));
    log.clear();
    pointer->MouseMove({250, 50});
    Frame();
    EXPECT_EQ(log, (Strings{"Enter:B"}));
    log.clear();
    pointer->MouseMove({500, 500});
    Frame();
    // Sorted because both exits fall in one frame and this check is about which objects hear them,
    // not about their order.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Strings{"Exit:B", "Exit:Panel"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
    pointer->MouseMove({250, 50});
    Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Asks about one pointer by its id. Finger 3 was never down, so the mouse being over B does
    // not count for it.
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
}

TEST_F(UiEvents, UpGoesToThePressedObjectAndClickNeedsTheReleaseOverIt) {
    Image* a = MakeImage("A", canvas, 0, 0, 100, 100);
    Image* b = MakeImage("B", canvas, 200, 0, 100, 100);
    auto* la = Log(a);
    Log(b);
    la->events.clear();
    // The moves below cover 200 pixels; with the usual threshold they would start a drag and bring
    // its events into the log.
    events->set_pixelDragThreshold(1000);  // no drag here
    pointer->MouseDown({50, 50});
    Frame();
    pointer->MouseMove({250, 50});
    Frame();
    pointer->MouseUp({250, 50});
    Frame();
    EXPECT_EQ(Only("Up"), (Strings{"Up:A"}));
    // Press and release were over different objects, so neither of them is clicked, though A still
    // hears the release.
    EXPECT_TRUE(Only("Click").empty());
    EXPECT_TRUE(Only("Down:B").empty());

    // Leaving and coming back before the release still clicks.
    log.clear();
    pointer->MouseDown({50, 50});
    Frame();
    // Over B in between. What counts for the click is the object under the pointer at the release,
    // not the way there.
    pointer->MouseMove({250, 50});
    Frame();
    pointer->MouseMove({60, 60});
    Frame();
    pointer->MouseUp();
    Frame();
    EXPECT_EQ(Only("Click"), (Strings{"Click:A"}));
    // The event tells where the press was.
    EXPECT_EQ(la->events.back().pressPosition, Vector2(50, 50));
    // The two positions differ on purpose: the press place is kept at (50, 50) while the current
    // one follows the pointer.
    EXPECT_EQ(la->events.back().position, Vector2(60, 60));
    EXPECT_EQ(la->events.back().pointerId, PointerInput::kMouseId);
}

TEST_F(UiEvents, PressAndReleaseInOneFrameClick) {
    Image* a = MakeImage("A", canvas, 0, 0, 100, 100);
    Log(a);
    pointer->Press(0, {50, 50});
    pointer->Release(0);
    Frame();
    // The whole life of a touch in a single frame. It ends with an exit because a lifted finger is
    // over nothing any more.
    EXPECT_EQ(log, (Strings{"Enter:A", "Down:A", "Up:A", "Click:A", "Exit:A"}));
}

namespace {
// One threshold, the length of a move in pixels, and whether a drag must begin.
struct DragCase {
    const char* name;
    int threshold;
    float move;
    bool drags;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// The limit is inclusive: with 10, a move of 9.5 is not enough and 10.0 is. A threshold of 0 needs
// a move all the same, here 1 pixel.
const DragCase kDragCases[] = {
    {"BelowTheDefaultThreshold", 10, 9.5f, false}, {"AtTheDefaultThreshold", 10, 10.0f, true},
    {"PastTheDefaultThreshold", 10, 30.0f, true},  {"ZeroThresholdDragsOnAnyMove", 0, 1.0f, true},
    {"LargerThreshold", 25, 20.0f, false},
};
class UiDragThreshold : public UiEvents, public ::testing::WithParamInterface<DragCase> {};
}  // namespace

TEST_P(UiDragThreshold, StartsTheDragOnceThePointerMovedFarEnough) {
    const DragCase& c = GetParam();
    // Leaves 10 unset, so those cases also prove through the next line that 10 is the default.
    if (c.threshold != 10) events->set_pixelDragThreshold(c.threshold);
    EXPECT_EQ(events->pixelDragThreshold(), c.threshold);
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    pointer->Press(3, {50, 50});
    Frame();
    // Diagonal: the distance counts, not one axis.
    pointer->Move(3, Vector2(50, 50) + Vector2(0.6f, 0.8f) * c.move);
    Frame();
    // (0.6, 0.8) has length 1, so the move is as long as the case says. At 10 the axes change by
    // just 6 and 8, which would be too little if one axis were measured.
    EXPECT_EQ(Only("BeginDrag").size(), c.drags ? 1u : 0u);
    // The first Drag comes in the same frame as BeginDrag, not one frame later.
    EXPECT_EQ(Only("Drag:").size(), c.drags ? 1u : 0u);
    log.clear();
    pointer->Release(3);
    // A handles both the press and the drag and the pointer is still over it, so the click comes
    // even after a drag.
    Frame();
    // On release: up, click, then the end of the drag.
    if (c.drags)
        EXPECT_EQ(log, (Strings{"Up:A", "Click:A", "EndDrag:A", "Exit:A"}));
    else
        EXPECT_EQ(log, (Strings{"Up:A", "Click:A", "Exit:A"}));
}

INSTANTIATE_TEST_SUITE_P(Ui, UiDragThreshold, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiEvents, EndOfDragGoesToTheDraggedObjectWhereverTheRelease) {
    Image* a = MakeImage("A", canvas, 0, 0, 100, 100);
    // Has no handlers; it is there so that the release happens over another object.
    MakeImage("B", canvas, 300, 300, 100, 100);
    Log(a);
    pointer->MouseDown({50, 50});
    Frame();
    pointer->MouseMove({350, 350});
    Frame();
    pointer->MouseMove({360, 360});
    Frame();
    log.clear();
    pointer->MouseUp();
    Frame();
    // No click, because the release is not over A. No exit either: A was left when the pointer
    // moved to B, before the log was cleared.
    EXPECT_EQ(log, (Strings{"Up:A", "EndDrag:A"}));
}

TEST_F(UiEvents, ADragTakesThePointerFromThePressedChild) {
    RectTransform* list = Box("List", canvas, 0, 0, 300, 300);
    MakeImage("ListBg", list, 0, 0, 300, 300);
    Image* item = MakeImage("Item", list, 0, 0, 100, 100);
    Log(list);
    // The item takes presses but no drags, so a press stays with it while a drag has to go up to
    // the list.
    auto* press = item->gameObject()->AddComponent<PressOnly>();
    press->log = &log;
    pointer->Press(1, {50, 50});
    Frame();
    // 30 pixels, past the default threshold of 10, yet still over the item, so leaving it can't be
    // the reason for its Up.
    pointer->Move(1, {50, 80});
    Frame();
    EXPECT_EQ(Only("Up"), (Strings{"Up:Item"})) << "the item hears the release when the drag starts";
    EXPECT_EQ(Only("BeginDrag"), (Strings{"BeginDrag:List"}));
    pointer->Release(1, {50, 80});
    Frame();
    // The release is over the item once more, but it lost the press when the list took the drag,
    // so no click follows.
    EXPECT_TRUE(Only("Click").empty());
    EXPECT_EQ(Only("Up"), (Strings{"Up:Item"})) << "only once";
    EXPECT_EQ(Only("EndDrag"), (Strings{"EndDrag:List"}));
}

TEST_F(UiEvents, TouchesAreTrackedOneByOne) {
    Image* a = MakeImage("A", canvas, 0, 0, 100, 100);
    Image* b = MakeImage("B", canvas, 200, 0, 100, 100);
    auto* la = Log(a);
    auto* lb = Log(b);
    pointer->Press(0, {50, 50});
    pointer->Press(7, {250, 50});
    Frame();
    EXPECT_NE(events->GetPointerData(0), nullptr);
    EXPECT_NE(events->GetPointerData(7), nullptr);
    // The finger that came down last is lifted first. Finger 0 must keep its press through this,
    // and the clicks come in the order of the releases.
    pointer->Release(7);
    Frame();
    EXPECT_EQ(events->GetPointerData(7), nullptr) << "a lifted finger is forgotten";
    pointer->Release(0);
    Frame();
    EXPECT_EQ(Only("Click"), (Strings{"Click:B", "Click:A"}));
    EXPECT_EQ(la->events.back().pointerId, 0);
    EXPECT_EQ(lb->events.back().pointerId, 7);
    // The mouse stands aside while a finger is down: it reports nothing then.
    EXPECT_EQ(events->GetPointerData(PointerInput::kMouseId), nullptr);
}

TEST_F(UiEvents, APointerThatVanishesIsCancelled) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    pointer->MouseDown({50, 50});
    Frame();
    pointer->MouseMove({90, 90});
    Frame();
    log.clear();
    // The mouse goes away while held and dragging, without a release having been reported.
    pointer->RemoveMouse();
    Frame();
    // The press and the drag are both closed so that A is not left in a pressed state, but there
    // is no Click: a cancelled press is not a finished one.
    EXPECT_EQ(log, (Strings{"Up:A", "EndDrag:A", "Exit:A"}));
    EXPECT_EQ(events->GetPointerData(PointerInput::kMouseId), nullptr);
}

TEST_F(UiEvents, DisablingTheEventSystemReleasesThePressedObjects) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    pointer->MouseDown({50, 50});
    Frame();
    log.clear();
    // The events are sent during this call; no frame runs before the log is checked. The pointer
    // had not moved, so there is no drag to end.
    events->set_enabled(false);
    EXPECT_EQ(log, (Strings{"Up:A", "Exit:A"}));
    EXPECT_EQ(EventSystem::current(), nullptr);
    log.clear();
    // The real release comes later and must not bring a second Up.
    pointer->MouseUp();
    Frame();
    EXPECT_TRUE(log.empty());
}

namespace {
// Switches the event system off from inside one of its own callbacks, while pointers are still
// waiting to be handled.
class DisablesEvents : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Strings* log = nullptr;
    void OnPointerDown(PointerEventData&) override {
        log->push_back("Down:" + name());
        EventSystem::current()->set_enabled(false);
    }
    void OnPointerUp(PointerEventData&) override { log->push_back("Up:" + name()); }
};
}  // namespace

TEST_F(UiEvents, AHandlerThatDisablesTheEventSystemHasItsPointersCancelledAfterward) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    a->gameObject()->AddComponent<DisablesEvents>()->log = &log;
    pointer->Press(0, {50, 50});
    // Both presses fall in one frame and hit A, so going on with the second finger would show as
    // another "Down:A".
    pointer->Press(1, {60, 60});
    Frame();
    EXPECT_EQ(log, (Strings{"Down:A", "Up:A"})) << "the second finger was not processed";
}

TEST_F(UiEvents, OnlyTheLastEnabledEventSystemDispatches) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    // The system enabled last becomes the current one. If the first dispatched as well, the click
    // would be logged twice.
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    MouseClick({50, 50});
    EXPECT_EQ(Only("Click").size(), 1u);
    // Taking the second one out hands the role back to the first, which was enabled all along.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), events);
}

TEST_F(UiEvents, DispatchGoesOnAtTimeScaleZero) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    Time::set_timeScale(0);
    pointer->Press(0, {50, 50});
    Frame();
    // About 42 pixels away from the press, so the drag starts as well, and still over A, so the
    // release clicks.
    pointer->Move(0, {80, 80});
    Frame();
    pointer->Release(0);
    Frame();
    // The time scale is shared by the whole program and has to be put back for the tests that
    // follow.
    Time::set_timeScale(1);
    EXPECT_EQ(Only("Click").size(), 1u);
    EXPECT_EQ(Only("EndDrag").size(), 1u);
}

TEST_F(UiEvents, ClicksInQuickSuccessionCountOnTheUnscaledClock) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    auto* la = Log(a);
    // With scaled time standing still, a count kept on that clock would see no gap between clicks
    // and could not fall back to 1 below.
    Time::set_timeScale(0);
    MouseClick({50, 50});
    EXPECT_EQ(la->events.back().clickCount, 1);
    MouseClick({50, 50});
    EXPECT_EQ(la->events.back().clickCount, 2);
    // A full second is too long a pause, so the next click starts a new count.
    h.StepSeconds(1.0f);
    MouseClick({50, 50});
    EXPECT_EQ(la->events.back().clickCount, 1);
    Time::set_timeScale(1);
}

TEST_F(UiEvents, AThrowingHandlerIsLoggedAndTheOthersRun) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    // Added before the log component on the same object, so both handle the press and the
    // exception comes from the neighbour of the handler being checked.
    a->gameObject()->AddComponent<Throws>();
    Log(a);
    Debug::Clear();
    MouseClick({50, 50});
    EXPECT_GE(Debug::ErrorCount(), 1);
    EXPECT_EQ(Only("Down").size(), 1u);
    // The press is still remembered after the exception, otherwise the release would make no
    // click.
    EXPECT_EQ(Only("Click").size(), 1u);
    Debug::Clear();
}

TEST_F(UiEvents, AHandlerDestroyedMidwayIsNotCalled) {
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    Log(a);
    pointer->MouseDown({50, 50});
    Frame();
    Object::Destroy(a->gameObject());
    // This frame lets the destruction take effect before the release, while the event system still
    // has A as the pressed object.
    Frame();
    pointer->MouseUp();
    Frame();
    EXPECT_TRUE(Only("Up").empty());
    EXPECT_TRUE(Only("Click").empty());
}

TEST_F(UiEvents, CameraCanvasesReportTheirCamera) {
    auto* camera = GameObject::Create("UiCamera");
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    Image* a = MakeImage("A", canvas, 0, 0, 200, 200);
    auto* la = Log(a);
    MouseClick({50, 50});
    // Stops here if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(la->events.empty());
    EXPECT_EQ(la->events.back().pressEventCamera, camera);
    // The camera stays assigned, but an overlay canvas does not use it, so the hit reports none.
    canvas->set_renderMode(RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(events->RaycastAll({50, 50}).front().camera, nullptr);
}
