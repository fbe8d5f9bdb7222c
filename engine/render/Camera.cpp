/*
 * Converts between world, viewport and screen coordinates and keeps the camera listed in a render
 * world while it is enabled. The conversions use the transform's position and rotation but not its
 * scale. Their local space has +Z forward, unlike the camera matrix. Display size comes from the
 * current render world, or from default values when there is none.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

ENGINE_REGISTER(Camera, "Engine.Camera").Base("Engine.Behaviour");

namespace {
// The render world's own list is preferred. Without one, the runtime's cameras are searched and
// filtered by enabled(); without a runtime the list is empty.
std::vector<Camera*> EnabledCameras() {
    if (auto* w = RenderWorld::Current()) return w->cameras();
    std::vector<Camera*> out;
    if (auto* rt = Runtime::Current())
        for (Camera* c : rt->FindObjectsOfType<Camera>())
            if (c->enabled()) out.push_back(c);
    return out;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : EnabledCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return EnabledCameras(); }

// The limits keep half the angle above 0 and below 90 degrees, so its tangent is neither zero,
// which would break the divisions by it, nor unbounded.
void Camera::set_fieldOfView(float v) { fieldOfView_ = Mathf::Clamp(v, 0.00001f, 179.0f); }

int Camera::pixelWidth() const {
    auto* w = RenderWorld::Current();
    return w ? w->screenWidth() : RenderWorld::kDefaultWidth;
}

int Camera::pixelHeight() const {
    auto* w = RenderWorld::Current();
    return w ? w->screenHeight() : RenderWorld::kDefaultHeight;
}

float Camera::TanHalfFov() const { return std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flip;
    // Turns +Z forward into -Z forward: a point 5 units ahead gets z = -5.
    flip(2, 2) = -1.0f;
    Transform* t = transform();
    return flip * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const { return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_); }

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    float th = TanHalfFov();
    // Maps pixels 0 to width onto -1 to 1; on a display 800 wide, x = 600 gives 0.5.
    float nx = 2.0f * s.x / static_cast<float>(pixelWidth()) - 1.0f;
    float ny = 2.0f * s.y / static_cast<float>(pixelHeight()) - 1.0f;
    // With z = 1, multiplying by near_ below puts the ray's origin exactly on the near plane.
    Vector3 local(nx * th * aspect(), ny * th, 1.0f);
    Transform* t = transform();
    Quaternion r = t->rotation();
    return Ray(t->position() + r * (local * near_), r * local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (p - t->position());
    float z = local.z;
    // A point in the camera's plane has no projection; keep the numbers finite.
    float dz = std::fabs(z) < 1e-7f ? (z < 0 ? -1e-7f : 1e-7f) : z;
    float th = TanHalfFov();
    float nx = local.x / (dz * th * aspect());
    float ny = local.y / (dz * th);
    // The true z is returned, not the adjusted divisor, so its sign still tells front from behind.
    // Behind the camera the negative divisor mirrors x and y.
    return {(nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float th = TanHalfFov();
    // The view widens with distance: at a 90 degree field of view, v.y = 1 and v.z = 10 give a
    // local y of 10.
    Vector3 local((2.0f * v.x - 1.0f) * th * aspect() * v.z, (2.0f * v.y - 1.0f) * th * v.z, v.z);
    Transform* t = transform();
    return t->position() + t->rotation() * local;
}

void Camera::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    f("fieldOfView", fieldOfView_);
    f("nearClipPlane", near_);
    f("farClipPlane", far_);
    f("cullingMask", cullingMask_);
    f("depth", depth_);
    f("clearFlags", clearFlags_);
    f("backgroundColor", backgroundColor_);
    // The visitor wrote the field directly, so the setter is applied to clamp it.
    if (f.IsReading()) set_fieldOfView(fieldOfView_);
}

void Camera::OnEnable() {
    world_ = RenderWorld::Current();
    if (world_) world_->Add(this);
}

void Camera::OnDisable() {
    if (world_) world_->Remove(this);
    // Cleared so that the destructor does not remove the camera a second time.
    world_ = nullptr;
}

Camera::~Camera() {
    if (world_) world_->Remove(this);
}

}  // namespace Engine
