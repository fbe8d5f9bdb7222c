#pragma once
// Conversions between screen points and rectangles. The camera argument is accepted as the
// events report it; screen-space canvases are laid out as overlays, so it is not needed.
#include "engine/math/Math.h"

namespace Engine {

class Object;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point; false when the plane is seen
    // edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Object* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space (the pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Object* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Object* camera = nullptr);
};

}  // namespace Engine
