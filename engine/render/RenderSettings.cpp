/*
 * Gives static access to the fog and ambient values held by the current render world. Getters copy
 * one value out of Read() and setters pass a small edit to Write(), so the check for a missing
 * world sits in these two helpers. The world is looked up on each call, so values follow whichever
 * runtime is current.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EngineFields.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

// The strings are the keys of the stored data, so renaming one stops existing data from matching.
void RenderSettingsData::Fields(FieldVisitor& f) {
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogMode", fogMode);
    f("fogDensity", fogDensity);
    f("fogStartDistance", fogStartDistance);
    f("fogEndDistance", fogEndDistance);
    f("ambientLight", ambientLight);
    f("ambientIntensity", ambientIntensity);
}

namespace {
const RenderSettingsData& Read() {
    // Static because the function returns a reference, which must outlive the call.
    static const RenderSettingsData defaults;
    auto* w = RenderWorld::Current();
    return w ? w->renderSettings() : defaults;
}
// Hands fn the live settings by reference; without a world fn is not run at all. Values are stored
// as given, with no range check.
template <class Fn>
void Write(Fn fn) {
    if (auto* w = RenderWorld::Current()) fn(w->renderSettings());
}
}  // namespace

bool RenderSettings::fog() { return Read().fog; }
void RenderSettings::set_fog(bool v) { Write([&](auto& s) { s.fog = v; }); }
Color RenderSettings::fogColor() { return Read().fogColor; }
void RenderSettings::set_fogColor(const Color& c) { Write([&](auto& s) { s.fogColor = c; }); }
FogMode RenderSettings::fogMode() { return Read().fogMode; }
void RenderSettings::set_fogMode(FogMode m) { Write([&](auto& s) { s.fogMode = m; }); }
float RenderSettings::fogDensity() { return Read().fogDensity; }
void RenderSettings::set_fogDensity(float d) { Write([&](auto& s) { s.fogDensity = d; }); }
float RenderSettings::fogStartDistance() { return Read().fogStartDistance; }
void RenderSettings::set_fogStartDistance(float d) { Write([&](auto& s) { s.fogStartDistance = d; }); }
float RenderSettings::fogEndDistance() { return Read().fogEndDistance; }
void RenderSettings::set_fogEndDistance(float d) { Write([&](auto& s) { s.fogEndDistance = d; }); }
Color RenderSettings::ambientLight() { return Read().ambientLight; }
void RenderSettings::set_ambientLight(const Color& c) { Write([&](auto& s) { s.ambientLight = c; }); }
float RenderSettings::ambientIntensity() { return Read().ambientIntensity; }
void RenderSettings::set_ambientIntensity(float v) { Write([&](auto& s) { s.ambientIntensity = v; }); }

}  // namespace Engine
