/*
 * Stores a light's settings and keeps it registered with a render world while enabled; the world
 * joined is remembered, so the light leaves that same one when disabled or destroyed.
 */
#include "engine/render/Light.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

ENGINE_REGISTER(Light, "Engine.Light").Base("Engine.Behaviour");

void Light::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    f("lightType", type_);  // "type" names the component itself
    f("color", color_);
    f("intensity", intensity_);
    f("range", range_);
    f("spotAngle", spotAngle_);
    f("shadows", shadows_);
    if (f.IsReading()) {
        // Reading bypasses the setters, so they are applied afterwards: an intensity of -2 becomes
        // 0, a spot angle of 200 becomes 179.
        set_intensity(intensity_);
        set_range(range_);
        set_spotAngle(spotAngle_);
    }
}

void Light::OnEnable() {
    world_ = RenderWorld::Current();
    if (world_) world_->Add(this);
}

void Light::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

Light::~Light() {
    if (world_) world_->Remove(this);
}

}  // namespace Engine
