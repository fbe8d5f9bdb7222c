/*
 * Casts a ray from the screen point along +Z onto the rectangle's plane and turns the hit into
 * local coordinates. The functions build on one another: containment needs the local point, which
 * needs the world point, so a failure in the first step makes all of them return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Object*, Vector3& worldPoint) {
    worldPoint = Vector3::zero;
    if (!rect || !rect->transform()) return false;
    // The plane is read from the world position and rotation below, so the ancestors' layout has
    // to be applied first.
    rect->SyncChain();
    const Transform* t = rect->transform();
    // The screen looks along +Z at the canvas plane.
    Vector3 normal = t->rotation() * Vector3::back;
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    Vector3 dir = Vector3::forward;
    float denom = Vector3::Dot(dir, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    // For an unrotated plane at z = 5 the normal is (0, 0, -1), so this is -5 / -1 = 5. A negative
    // distance is accepted as well, so a plane behind the starting point is also hit.
    float dist = Vector3::Dot(t->position() - origin, normal) / denom;
    worldPoint = origin + dir * dist;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Object* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->transform()->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Object* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace Engine
