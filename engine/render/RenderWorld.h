#pragma once
// The render module of a runtime: the enabled cameras, lights, renderers and particle systems
// that the back end draws, the display size, fog and ambient light, quality settings and the
// frame's debug shapes. Components join on OnEnable and leave on OnDisable. Particles advance
// with the animation step (scaled time, so they stand still at time scale 0).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;

class RenderWorld final : public EngineModule {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    RenderWorld();
    ~RenderWorld() override;
    const char* ModuleName() const override { return "render"; }
    void OnInput() override;        // a new frame: last frame's debug shapes go
    void OnAnimate(float dt) override;

    // The current runtime's render world, or null.
    static RenderWorld* Current();

    // Display size in pixels: the window's drawable size, or the headless size.
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Sizes below 1 pixel are raised to 1.
    void SetScreenSize(int width, int height);

    // Enabled components on active objects, in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    // Cameras in drawing order: by depth, then enable order.
    std::vector<Camera*> CamerasByDepth() const;
    // The lights a view from eye is shaded with when the back end has only max slots: every
    // directional light first, then the point and spot lights the eye is deepest inside the
    // reach of (distance minus range). Area lights are not drawn. In enable order when all fit.
    std::vector<Light*> LightsFor(const Vector3& eye, size_t max) const;

    RenderSettingsData& renderSettings() { return settings_; }
    QualityState& quality() { return quality_; }
    std::vector<DebugLine>& debugLines() { return debugLines_; }

    // One shared mesh per primitive type.
    std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Light* l);
    void Remove(Light* l);
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    RenderSettingsData settings_;
    QualityState quality_;
    std::vector<DebugLine> debugLines_;
    std::array<std::shared_ptr<Mesh>, 6> primitives_;
};

}  // namespace Engine
