/*
 * Turns debug shapes into lines and appends them to the current render world's list. Ray and
 * Sphere both go through Line, which sets the expiry time and enforces the size limit. Without a
 * render world, shapes are dropped.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

namespace {
// Debug shapes drawn every frame with a long duration would pile up without end.
constexpr size_t kMaxLines = 100000;
}

void DebugDraw::Line(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    auto* w = RenderWorld::Current();
    // At the limit new lines are discarded and those already listed stay.
    if (!w || w->debugLines().size() >= kMaxLines) return;
    // A negative duration counts as zero.
    double until = Time::unscaledTime() + (duration > 0 ? duration : 0.0f);
    w->debugLines().push_back({start, end, color, until, depthTest});
}

void DebugDraw::Ray(const Vector3& start, const Vector3& dir, const Color& color, float duration, bool depthTest) {
    Line(start, start + dir, color, duration, depthTest);
}

void DebugDraw::Sphere(const Vector3& c, float radius, const Color& color, float duration, bool depthTest) {
    const int seg = 24;
    // One circle each in the YZ, XZ and XY planes, in steps of 15 degrees, so a sphere costs 72
    // lines.
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < seg; ++i) {
            auto point = [&](int k) {
                float a = 2 * Mathf::PI * static_cast<float>(k) / seg;
                float u = std::cos(a) * radius, v = std::sin(a) * radius;
                return axis == 0 ? c + Vector3(0, u, v) : axis == 1 ? c + Vector3(u, 0, v) : c + Vector3(u, v, 0);
            };
            Line(point(i), point(i + 1), color, duration, depthTest);
        }
}

const std::vector<DebugLine>& DebugDraw::Lines() {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<DebugLine> none;
    auto* w = RenderWorld::Current();
    return w ? w->debugLines() : none;
}

}  // namespace Engine
