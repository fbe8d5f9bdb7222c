/*
 * Keeps the runtime's virtual cameras and brains and runs the placement pass. Virtual cameras
 * update their poses first, so the brains that follow read this frame's states and not the last
 * ones.
 */
#include "engine/timeline/CameraWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/timeline/CameraBrain.h"
#include "engine/timeline/VirtualCamera.h"

namespace Engine {

VirtualCamera* CameraWorld::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : cameras_.Items()) {
        if (!c->isActiveAndEnabled()) continue;
        // Enable order breaks ties: of two cameras at priority 10, the one enabled later wins.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->enableOrder() > best->enableOrder()))
            best = c;
    }
    return best;
}

CameraBrain* CameraWorld::FirstBrain() const {
    for (CameraBrain* b : brains_.Items())
        if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

void CameraWorld::OnCameraPlacement() {
    cameras_.ForEach([](VirtualCamera* c) { Runtime::Guard("VirtualCamera", c, [c] { c->UpdatePose(); }); });
    float dt = Time::deltaTime();
    brains_.ForEach([&](CameraBrain* b) { Runtime::Guard("CameraBrain", b, [&] { b->Place(dt); }); });
}

}  // namespace Engine
