#include "GameCore/VirtualCamera/VirtualCamHelper.h"

#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/timeline/VirtualCamera.h"

namespace GameCore {

ENGINE_REGISTER(VirtualCamHelper, "GameCore.VirtualCamHelper").Base("Engine.Behaviour");

// Authored as "cameraType": "type" names the component itself in a scene.
void VirtualCamHelper::Fields(Engine::FieldVisitor& f) { f("cameraType", type); }

void VirtualCamHelper::Start() {
    // A type already taken throws here and the first registration stays.
    VirtualCameraCollection::AddVirtualCamera(GetComponent<Engine::VirtualCamera>(), type);
    registered_ = true;
}

void VirtualCamHelper::OnDestroy() {
    if (registered_) VirtualCameraCollection::RemoveVirtualCamera(type);
    registered_ = false;
}

}  // namespace GameCore
