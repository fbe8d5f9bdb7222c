/*
 * Computes a camera pose from optional follow and look-at targets and enrols the camera with the
 * camera world while it is enabled. State only calculates; UpdatePose writes the result to the
 * transform.
 */
#include "engine/timeline/VirtualCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/timeline/CameraWorld.h"

namespace Engine {

ENGINE_REGISTER(VirtualCamera, "Engine.VirtualCamera").Base("Engine.Behaviour");

VirtualCamera::~VirtualCamera() {
    if (world_) world_->RemoveCamera(this);
}

void VirtualCamera::Fields(FieldVisitor& f) {
    f("priority", priority_);
    f("lookAt", lookAt_);
    f("follow", follow_);
    f("followOffset", followOffset_);
    f("fieldOfView", fieldOfView_);
}

void VirtualCamera::OnEnable() {
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<CameraWorld>() : nullptr;
    if (!world_) {
        Debug::LogError("VirtualCamera on '" + gameObject()->name() + "' is never live: no CameraWorld module");
        return;
    }
    // A fresh number on every enable puts a re-enabled camera ahead of others with equal priority.
    enableOrder_ = world_->NextEnableOrder();
    world_->AddCamera(this);
}

void VirtualCamera::OnDisable() {
    if (world_) world_->RemoveCamera(this);
}

void VirtualCamera::OnDestroy() {
    if (world_) world_->RemoveCamera(this);
    // Cleared so that the destructor does not remove the camera again.
    world_ = nullptr;
}

CameraState VirtualCamera::State() const {
    CameraState s;
    s.fieldOfView = fieldOfView_;
    const Transform* self = transform();
    s.position = self->position();
    s.rotation = self->rotation();
    // The offset turns with the target: (0, 2, -5) behind a target turned 180 degrees about y
    // becomes (0, 2, 5). Following leaves the rotation alone.
    if (Transform* f = follow_.get()) s.position = f->position() + f->rotation() * followOffset_;
    if (Transform* l = lookAt_.get()) {
        Vector3 dir = l->position() - s.position;
        // Closer than about 0.00001 units there is no usable direction, so the transform's own
        // rotation stays.
        if (dir.sqrMagnitude() > 1e-10f) s.rotation = Quaternion::LookRotation(dir);
    }
    return s;
}

void VirtualCamera::UpdatePose() {
    if (!follow_ && !lookAt_) return;
    CameraState s = State();
    transform()->SetPositionAndRotation(s.position, s.rotation);
}

}  // namespace Engine
