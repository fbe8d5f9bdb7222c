#pragma once
// Where the event system's pointers come from, sampled once a frame: the mouse (pointer id
// -1, its primary button) and touches (by finger id). The input module feeds the event system
// through a source of its own (see CallbackPointerSource); tests script one.
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

struct PointerInput {
    static constexpr int kMouseId = -1;
    int pointerId = kMouseId;
    Vector2 position;               // screen pixels, origin at the bottom-left
    bool pressedThisFrame = false;  // went down since the last sample
    bool releasedThisFrame = false; // went up (or was cancelled) since the last sample
    bool held = false;              // down now (a press and release in one frame leave it false)

    bool IsMouse() const { return pointerId < 0; }
};

class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    // This frame's pointers: touches while any finger is down, else the mouse when there is one.
    // A touch reports its release once and is then gone.
    virtual std::vector<PointerInput> Sample() = 0;
};

}  // namespace Engine
