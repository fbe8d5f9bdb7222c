#pragma once
// The static registry of the scene's virtual cameras by type, at most one per type, in
// registration order. It outlives scenes; each registration lives as long as its helper.
#include <vector>

#include "GameCore/Statics/GameStatics.h"
#include "GameCore/VirtualCamera/VirtualCamType.h"
#include "GameCore/VirtualCamera/VirtualCamera.h"
#include "GameCore/VirtualCamera/VirtualCameraSettings.h"

namespace GameCore {

class VirtualCameraCollection {
    friend struct ::GameCore::GameStatics;

public:
    VirtualCameraCollection() = delete;

    // std::invalid_argument when the type is already registered; nothing is added then.
    static void AddVirtualCamera(Engine::VirtualCamera* camera, VirtualCamType type);
    // Removes the first registration of that type; none: nothing.
    static void RemoveVirtualCamera(VirtualCamType type);
    // std::out_of_range for a type that is not registered.
    static Engine::VirtualCamera* GetCamera(VirtualCamType type);
    // Switches on the camera of that type (with the settings' targets when given) and switches
    // off every other registered one; a type with no camera switches all off.
    static void ActiveCamera(VirtualCamType type, const VirtualCameraSettings* settings = nullptr);
    static bool EqualsType(VirtualCamType a, VirtualCamType b) { return a == b; }

    static const std::vector<VirtualCamera>& Cameras() { return _camCollections; }

private:
    static inline std::vector<VirtualCamera> _camCollections;
};

}  // namespace GameCore
