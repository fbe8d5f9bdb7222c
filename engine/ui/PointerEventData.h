#pragma once
// One pointer's state as the event system tracks it, handed to every pointer event.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    Object* camera = nullptr;   // the canvas's event camera (none for an overlay)
    int sortingOrder = 0;
    int depth = 0;              // drawing index: higher is on top
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;                 // -1 the mouse, touches by finger id
    Vector2 position;                   // screen pixels, origin at the bottom-left
    Vector2 delta;                      // movement since the last frame
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;                // unscaled time of the last press
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool used = false;

    Ref<GameObject> pointerEnter;       // the object the pointer is over
    Ref<GameObject> pointerPress;       // the object that took the press
    Ref<GameObject> rawPointerPress;    // the object hit by the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;        // the object being dragged
    Object* pressEventCamera = nullptr;
    Object* enterEventCamera = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine
