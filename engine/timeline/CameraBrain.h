#pragma once
// On the real camera's object: after LateUpdate it gives it the pose and field of view of the live
// virtual camera. A change of live camera blends by the default blend; a camera track's shot
// overrides the choice while its clip plays (cutting in and out). When no virtual camera is live
// any more the camera cuts back to its own local pose and field of view: the pose its parent and
// its owner last gave it, also while a virtual camera had it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/timeline/VirtualCamera.h"

namespace Engine {

class Camera;
class CameraWorld;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2;  // seconds
    void Fields(FieldVisitor& f);
};

class CameraBrain : public Behaviour {
public:
    ~CameraBrain() override;

    const CameraBlendDefinition& defaultBlend() const { return defaultBlend_; }
    void set_defaultBlend(const CameraBlendDefinition& b) { defaultBlend_ = b; }

    // The camera the output goes to (during a blend, the one blended to).
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blending_; }
    bool IsLive(const VirtualCamera* c) const;
    // The last placed pose; the object's Camera has its field of view.
    const CameraState& OutputState() const { return output_; }
    float fieldOfView() const { return output_.fieldOfView; }

    // A shot that wins over the priorities until cleared; the latest pushed wins. Returns its id.
    int PushOverride(VirtualCamera* camera);
    void ClearOverride(int id);

    // True while a virtual camera has the camera.
    bool IsPlacing() const { return placing_; }

    // Places the camera; the camera world calls it after LateUpdate.
    void Place(float deltaTime);

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VirtualCamera* TopOverride() const;
    void Output(const CameraState& s);
    Camera* RealCamera() const;
    // Keeps what the camera's owner wrote since the last output as the camera's own pose.
    void KeepOwnPose();
    void GiveBack();

    CameraBlendDefinition defaultBlend_;
    Ref<VirtualCamera> active_;
    bool activeIsOverride_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0, blendTime_ = 0;
    CameraBlendStyle blendStyle_ = CameraBlendStyle::EaseInOut;
    Ref<VirtualCamera> blendFrom_;  // blends from a live camera while it exists
    CameraState blendFromState_;    // else from where the output was
    CameraState output_;
    // Set while a virtual camera has the camera; the own pose is what is given back.
    bool placing_ = false;
    Vector3 ownLocalPosition_{0, 0, 0}, placedLocalPosition_{0, 0, 0};
    Quaternion ownLocalRotation_ = Quaternion::identity, placedLocalRotation_ = Quaternion::identity;
    float ownFieldOfView_ = 60, placedFieldOfView_ = 60;
    struct Override {
        int id;
        Ref<VirtualCamera> camera;
    };
    std::vector<Override> overrides_;
    int nextOverride_ = 0;
    CameraWorld* world_ = nullptr;
};

}  // namespace Engine
