/*
 * Chooses the virtual camera that drives the real one and writes its pose, blended or cut, once
 * per Place call. The latest living override wins, then the world's highest priority. The first
 * output saves the object's own local pose and field of view, later outputs pick up changes others
 * made to them, and GiveBack restores them when no camera is left or the brain is disabled.
 */
#include "engine/timeline/CameraBrain.h"

#include "engine/animation/EnumText.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/timeline/CameraWorld.h"

namespace Engine {

ENGINE_REGISTER(CameraBrain, "Engine.CameraBrain").Base("Engine.Behaviour");

namespace {
constexpr EnumEntry<CameraBlendStyle> kStyles[] = {
    {CameraBlendStyle::Cut, "Cut"}, {CameraBlendStyle::EaseInOut, "EaseInOut"}, {CameraBlendStyle::Linear, "Linear"}};
}  // namespace

void CameraBlendDefinition::Fields(FieldVisitor& f) {
    VisitEnumText(f, "style", style, EnumNames<CameraBlendStyle>(kStyles));
    f("time", time);
}

CameraBrain::~CameraBrain() {
    if (world_) world_->RemoveBrain(this);
}

void CameraBrain::Fields(FieldVisitor& f) { f("defaultBlend", defaultBlend_); }

void CameraBrain::OnEnable() {
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<CameraWorld>() : nullptr;
    if (world_) world_->AddBrain(this);
    else Debug::LogError("CameraBrain on '" + gameObject()->name() + "' places nothing: no CameraWorld module");
}

void CameraBrain::OnDisable() {
    if (world_) world_->RemoveBrain(this);
    // A brain switched off leaves no borrowed pose behind.
    if (placing_) GiveBack();
}

void CameraBrain::OnDestroy() {
    if (world_) world_->RemoveBrain(this);
    // Cleared so that the destructor does not call the world again.
    world_ = nullptr;
}

bool CameraBrain::IsLive(const VirtualCamera* c) const {
    return c && (active_.get() == c || (blending_ && blendFrom_.get() == c));
}

int CameraBrain::PushOverride(VirtualCamera* camera) {
    // Ids start at 1, which leaves 0 free for callers to mean "no override".
    overrides_.push_back({++nextOverride_, Ref<VirtualCamera>(camera)});
    return nextOverride_;
}

void CameraBrain::ClearOverride(int id) {
    for (auto it = overrides_.begin(); it != overrides_.end(); ++it)
        if (it->id == id) {
            overrides_.erase(it);
            return;
        }
}

VirtualCamera* CameraBrain::TopOverride() const {
    // Newest first; an override whose camera has been destroyed is passed over but stays in the
    // list until its id is cleared.
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it)
        if (VirtualCamera* c = it->camera.get()) return c;
    return nullptr;
}

Camera* CameraBrain::RealCamera() const { return const_cast<CameraBrain*>(this)->GetComponent<Camera>(); }

void CameraBrain::Output(const CameraState& s) {
    Transform* t = transform();
    // The own pose is saved only on the change from not placing to placing; saving it on later
    // frames would record the virtual camera's pose instead.
    if (!placing_) {
        ownLocalPosition_ = t->localPosition();
        ownLocalRotation_ = t->localRotation();
        Camera* camera = RealCamera();
        ownFieldOfView_ = camera ? camera->fieldOfView() : output_.fieldOfView;
        placing_ = true;
    } else {
        KeepOwnPose();
    }
    output_ = s;
    t->SetPositionAndRotation(s.position, s.rotation);
    // Read back rather than copied from s, because KeepOwnPose compares exactly and the local
    // values depend on the parent and on rounding.
    placedLocalPosition_ = t->localPosition();
    placedLocalRotation_ = t->localRotation();
    if (Camera* camera = RealCamera()) {
        camera->set_fieldOfView(s.fieldOfView);
        placedFieldOfView_ = camera->fieldOfView();
    }
}

// A value that differs from the one last placed was written by someone else since then, so it
// becomes the new own value. Position, rotation and field of view are checked separately.
void CameraBrain::KeepOwnPose() {
    Transform* t = transform();
    if (t->localPosition() != placedLocalPosition_) ownLocalPosition_ = t->localPosition();
    if (t->localRotation() != placedLocalRotation_) ownLocalRotation_ = t->localRotation();
    if (Camera* camera = RealCamera(); camera && camera->fieldOfView() != placedFieldOfView_)
        ownFieldOfView_ = camera->fieldOfView();
}

// A cut, whatever the default blend: the owner (the player's look) drives the pose from the next
// frame on, and a blend would fight it.
void CameraBrain::GiveBack() {
    // Must run before the restore below, or a change made since the last output would be lost.
    KeepOwnPose();
    placing_ = false;
    blending_ = false;
    active_.Reset(nullptr);
    activeIsOverride_ = false;
    Transform* t = transform();
    t->set_localPosition(ownLocalPosition_);
    t->set_localRotation(ownLocalRotation_);
    if (Camera* camera = RealCamera()) camera->set_fieldOfView(ownFieldOfView_);
    output_ = {t->position(), t->rotation(), ownFieldOfView_};
}

void CameraBrain::Place(float deltaTime) {
    VirtualCamera* shot = TopOverride();
    VirtualCamera* desired = shot ? shot : (world_ ? world_->HighestPriority() : nullptr);
    VirtualCamera* current = active_.get();
    if (desired != current) {
        // Blending needs two priority-chosen cameras, a style other than Cut and a positive time.
        // Taking or leaving an override cuts, and so does starting from nothing or from a
        // destroyed camera, which reads as null.
        bool cut = !current || !desired || shot || activeIsOverride_ || defaultBlend_.style == CameraBlendStyle::Cut ||
                   defaultBlend_.time <= 0;
        if (cut) {
            blending_ = false;
        } else {
            // A change in the middle of a blend starts from the blended pose.
            blendFrom_.Reset(blending_ ? nullptr : current);
            // The pose last output, used when blendFrom_ is null or its camera is destroyed during
            // the blend.
            blendFromState_ = output_;
            blending_ = true;
            // Time is added only from the next Place on, so the first blended frame still shows
            // the starting pose.
            blendElapsed_ = 0;
            blendTime_ = defaultBlend_.time;
            blendStyle_ = defaultBlend_.style;
        }
        active_.Reset(desired);
        activeIsOverride_ = shot != nullptr;
    } else if (blending_) {
        blendElapsed_ += deltaTime;
        if (blendElapsed_ >= blendTime_) blending_ = false;
    }
    if (!desired) {
        if (placing_) GiveBack();
        return;
    }
    CameraState to = desired->State();
    if (!blending_) {
        Output(to);
        return;
    }
    // A source camera that still exists keeps moving during the blend, as its state is read afresh
    // each frame.
    CameraState from = blendFrom_ ? blendFrom_->State() : blendFromState_;
    float t = blendElapsed_ / blendTime_;
    // The eased weight starts and ends with zero slope: t = 0.25 gives 0.0625 * 2.5 = 0.156, and t
    // = 0.5 gives 0.5.
    float w = blendStyle_ == CameraBlendStyle::Linear ? t : t * t * (3 - 2 * t);
    CameraState s;
    s.position = Vector3::Lerp(from.position, to.position, w);
    s.rotation = Quaternion::Slerp(from.rotation, to.rotation, w);
    s.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * w;
    Output(s);
}

}  // namespace Engine
