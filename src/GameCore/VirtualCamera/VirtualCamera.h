#pragma once
// One registration of the camera registry: a virtual camera of the rig and its type.
#include "GameCore/VirtualCamera/VirtualCamType.h"
#include "engine/core/Ref.h"
#include "engine/timeline/VirtualCamera.h"

namespace GameCore {

struct VirtualCamera {
    Engine::Ref<Engine::VirtualCamera> Camera;
    VirtualCamType Type = VirtualCamType::None;
};

}  // namespace GameCore
