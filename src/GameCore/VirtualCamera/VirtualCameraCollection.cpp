/*
 * Keeps the registered cameras in one static list that is searched from the front by type. Adding
 * refuses a second camera of a type, so a lookup has at most one match. ActiveCamera walks the
 * whole list and leaves enabled only the camera asked for.
 */
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"

#include <stdexcept>
#include <string>

namespace GameCore {

namespace {
std::string Name(VirtualCamType type) { return std::to_string(static_cast<int>(type)); }
}  // namespace

void VirtualCameraCollection::AddVirtualCamera(Engine::VirtualCamera* camera, VirtualCamType type) {
    for (const auto& c : _camCollections)
        if (c.Type == type)
            throw std::invalid_argument("VirtualCameraCollection: a camera of type " + Name(type) +
                                        " is already registered");
    _camCollections.push_back(VirtualCamera{Engine::Ref<Engine::VirtualCamera>(camera), type});
}

void VirtualCameraCollection::RemoveVirtualCamera(VirtualCamType type) {
    for (auto it = _camCollections.begin(); it != _camCollections.end(); ++it)
        if (it->Type == type) {
            _camCollections.erase(it);
            return;
        }
}

// Gives null, without throwing, when the type is registered but its camera reference is empty.
Engine::VirtualCamera* VirtualCameraCollection::GetCamera(VirtualCamType type) {
    for (const auto& c : _camCollections)
        if (c.Type == type) return c.Camera.get();
    throw std::out_of_range("VirtualCameraCollection: no camera of type " + Name(type));
}

void VirtualCameraCollection::ActiveCamera(VirtualCamType type, const VirtualCameraSettings* settings) {
    // A copy, so registrations changed while cameras are switched cannot disturb the loop.
    const auto cameras = _camCollections;
    for (const auto& c : cameras) {
        Engine::VirtualCamera* cam = c.Camera.get();
        if (!cam) continue;
        const bool on = EqualsType(c.Type, type);
        if (on && settings) {
            // The targets go in before the camera is switched on below.
            cam->set_LookAt(settings->LookAt.get());
            cam->set_Follow(settings->Follow.get());
        }
        cam->set_enabled(on);
    }
}

}  // namespace GameCore
