#pragma once
// Routes the pointers to the UI once a frame in the update phase, on the unscaled clock, so it
// works at time scale 0. Each pointer (mouse -1, touches by finger id) is tracked on its own.
// A raycast takes the topmost graphic under the point that is a raycast target (canvas sorting
// order, then hierarchy order, later siblings on top; not under a canvas group that lets
// raycasts through). An event goes from the hit up through its parents to the first object
// with a handler of that kind. Up and end-of-drag go to the objects that took the down and the
// drag; a click needs the release over the object that took the press; a drag starts once the
// pointer has moved pixelDragThreshold pixels from the press; a release sends up, click, then
// end of drag. A pointer that disappears without a release is cancelled: up and end of drag,
// no click.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerSource.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem final : public Behaviour {
public:
    // The scene's event system (the last one enabled), or null.
    static EventSystem* current();

    int pixelDragThreshold() const { return dragThreshold_; }
    void set_pixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object's selectables and selects the new one's.
    void SetSelectedGameObject(GameObject* go);
    // True while the pointer is over a UI object (its last raycast hit one).
    bool IsPointerOverGameObject(int pointerId = PointerInput::kMouseId) const;

    // Everything under the point that takes raycasts, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    // A tracked pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    ~EventSystem() override;
    void Fields(FieldVisitor& f) override;

private:
    void Process(const PointerInput& input);
    void ProcessPress(PointerEventData& ev, bool pressed, bool released, bool touch);
    void ProcessMove(PointerEventData& ev);
    void ProcessDrag(PointerEventData& ev);
    void EndPressAndDrag(PointerEventData& ev);
    void Cancel(PointerEventData& ev);
    void HandleEnterExit(PointerEventData& ev, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    void CancelAll();

    int dragThreshold_ = 10;
    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
    bool registered_ = false;
    bool processing_ = false;     // inside Update: pointers are in use
    bool cancelPending_ = false;  // disabled while processing
};

}  // namespace Engine
