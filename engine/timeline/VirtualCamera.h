#pragma once
// A camera pose the brain can take: its own transform, or placed at its Follow target (plus an
// offset in the target's frame) and aimed at its LookAt target. The live one is the enabled camera
// of highest priority on an active object; among equals the one enabled last.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CameraWorld;
class Transform;

struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60;
};

class VirtualCamera : public Behaviour {
public:
    ~VirtualCamera() override;

    int Priority() const { return priority_; }
    void set_Priority(int p) { priority_ = p; }
    Transform* LookAt() const { return lookAt_.get(); }
    void set_LookAt(Transform* t) { lookAt_.Reset(t); }
    Transform* Follow() const { return follow_.get(); }
    void set_Follow(Transform* t) { follow_.Reset(t); }
    Vector3 followOffset() const { return followOffset_; }
    void set_followOffset(const Vector3& o) { followOffset_ = o; }
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float f) { fieldOfView_ = f; }

    // The pose it gives the camera now.
    CameraState State() const;
    // Moves its own transform to State() when it has targets (the world does it each frame).
    void UpdatePose();
    // Grows each time a camera is enabled: the later, the higher among equal priorities.
    long long enableOrder() const { return enableOrder_; }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int priority_ = 10;
    Ref<Transform> lookAt_;
    Ref<Transform> follow_;
    Vector3 followOffset_{0, 0, 0};
    float fieldOfView_ = 60;
    long long enableOrder_ = 0;
    CameraWorld* world_ = nullptr;
};

}  // namespace Engine
