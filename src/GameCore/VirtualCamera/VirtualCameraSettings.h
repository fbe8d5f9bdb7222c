#pragma once
// The targets given to the camera that is switched on.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore {

struct VirtualCameraSettings {
    Engine::Ref<Engine::Transform> LookAt;
    Engine::Ref<Engine::Transform> Follow;
};

}  // namespace GameCore
