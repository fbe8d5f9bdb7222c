#pragma once
// A perspective camera looking along its transform's forward (+Z). Screen points are in pixels
// from the bottom-left corner of the display; viewport points run from 0 to 1. The z of a screen
// or viewport point is the distance in front of the camera along its forward axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class RenderWorld;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void set_fieldOfView(float v);
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float v) { far_ = v; }
    // Layers drawn, one bit per layer.
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int m) { cullingMask_ = m; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }
    // Cameras draw from low to high depth.
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void set_clearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(const Color& c) { backgroundColor_ = c; }

    // The display size.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    // OpenGL conventions, as the engine we mirror: the camera space looks down -Z.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // From the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // Pixels, and z = distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // z = distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float TanHalfFov() const;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    int cullingMask_ = -1;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192f, 0.302f, 0.475f, 0.0f};
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
