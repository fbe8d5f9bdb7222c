#pragma once
// A light the back end shades with: directional lights shine along their forward axis, point
// and spot lights reach range metres from their position.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class RenderWorld;

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light : public Behaviour {
public:
    LightType type() const { return type_; }
    void set_type(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v) { intensity_ = v < 0 ? 0 : v; }
    float range() const { return range_; }
    void set_range(float v) { range_ = v < 0 ? 0 : v; }
    float spotAngle() const { return spotAngle_; }  // full cone angle, degrees
    void set_spotAngle(float v) { spotAngle_ = Mathf::Clamp(v, 1.0f, 179.0f); }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    int shadows_ = 0;  // accepted from authored data, not drawn
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
