#include "engine/timeline/CameraBrain.h"

#include "engine/animation/EnumText.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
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
}

void CameraBrain::OnDestroy() {
    if (world_) world_->RemoveBrain(this);
    world_ = nullptr;
}

bool CameraBrain::IsLive(const VirtualCamera* c) const {
    return c && (active_.get() == c || (blending_ && blendFrom_.get() == c));
}

int CameraBrain::PushOverride(VirtualCamera* camera) {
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
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it)
        if (VirtualCamera* c = it->camera.get()) return c;
    return nullptr;
}

void CameraBrain::Output(const CameraState& s) {
    output_ = s;
    transform()->SetPositionAndRotation(s.position, s.rotation);
    // The render module's camera takes the field of view when it offers the operation.
    OpArg fov;
    fov.kind = ArgKind::Float;
    fov.f = s.fieldOfView;
    for (auto& c : gameObject()->Components())
        if (c->IsAlive())
            if (const TypeInfo* t = c->Type(); t && t->IsA("Engine.Camera") && t->FindOperation("set_fieldOfView"))
                InvokeOperation(c.get(), "set_fieldOfView", fov);
}

void CameraBrain::Place(float deltaTime) {
    VirtualCamera* shot = TopOverride();
    VirtualCamera* desired = shot ? shot : (world_ ? world_->HighestPriority() : nullptr);
    VirtualCamera* current = active_.get();
    if (desired != current) {
        bool cut = !current || !desired || shot || activeIsOverride_ || defaultBlend_.style == CameraBlendStyle::Cut ||
                   defaultBlend_.time <= 0;
        if (cut) {
            blending_ = false;
        } else {
            // A change in the middle of a blend starts from the blended pose.
            blendFrom_.Reset(blending_ ? nullptr : current);
            blendFromState_ = output_;
            blending_ = true;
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
    if (!desired) return;
    CameraState to = desired->State();
    if (!blending_) {
        Output(to);
        return;
    }
    CameraState from = blendFrom_ ? blendFrom_->State() : blendFromState_;
    float t = blendElapsed_ / blendTime_;
    float w = blendStyle_ == CameraBlendStyle::Linear ? t : t * t * (3 - 2 * t);
    CameraState s;
    s.position = Vector3::Lerp(from.position, to.position, w);
    s.rotation = Quaternion::Slerp(from.rotation, to.rotation, w);
    s.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * w;
    Output(s);
}

}  // namespace Engine
