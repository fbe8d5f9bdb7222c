#pragma once
// Scene-wide lighting: fog and ambient light. The values live in the current runtime's render
// world; without one, reads give the defaults and writes are dropped.
#include "engine/formats/FieldVisitor.h"
#include "engine/math/Math.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsData {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    void Fields(FieldVisitor& f);
};

class RenderSettings {
public:
    static bool fog();
    static void set_fog(bool v);
    static Color fogColor();
    static void set_fogColor(const Color& c);
    static FogMode fogMode();
    static void set_fogMode(FogMode m);
    static float fogDensity();
    static void set_fogDensity(float d);
    static float fogStartDistance();
    static void set_fogStartDistance(float d);
    static float fogEndDistance();
    static void set_fogEndDistance(float d);
    static Color ambientLight();
    static void set_ambientLight(const Color& c);
    static float ambientIntensity();
    static void set_ambientIntensity(float v);
};

}  // namespace Engine
