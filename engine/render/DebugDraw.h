#pragma once
// Development lines and wire spheres, collected per frame in the current runtime's render world;
// the desktop back end draws them. A shape with duration 0 lasts one frame.
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    double until = 0;  // unscaled time after which it goes
    bool depthTest = true;
};

class DebugDraw {
public:
    static void Line(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                     float duration = 0.0f, bool depthTest = true);
    static void Ray(const Vector3& start, const Vector3& dir, const Color& color = Color::white,
                    float duration = 0.0f, bool depthTest = true);
    // Three great circles.
    static void Sphere(const Vector3& center, float radius, const Color& color = Color::white,
                       float duration = 0.0f, bool depthTest = true);
    // The shapes of the current frame, as lines.
    static const std::vector<DebugLine>& Lines();
};

}  // namespace Engine
