#pragma once
// Track types by name: which clip types a track carries and what its binding is. The built-in
// "Activation", "Animation" and "Camera" tracks are registered here; games add their own:
// TrackRegistry::Register("BotTrack.BotHelper", {{"BotTrack.Attention", "BotTrack.Teleport"}, "", "Engine.Transform"});
#include <string>
#include <vector>

namespace Engine {

class Object;

struct TrackTypeInfo {
    std::vector<std::string> clipTypes;  // empty: any registered clip type
    std::string defaultClipType;         // for clips that name none
    // What the bound object is handed to the clips as: "" as bound, "Engine.GameObject",
    // "Engine.Transform", or a registered component type found on the bound object.
    std::string bindingType;
};

class TrackRegistry {
public:
    static void Register(const std::string& name, TrackTypeInfo info);
    static const TrackTypeInfo* Find(const std::string& name);
    // The bound object as the track type wants it; null when it does not fit.
    static Object* Adapt(Object* bound, const std::string& bindingType);
};

}  // namespace Engine

#define ENGINE_TIMELINE_TRACK(Name, ...) \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_track_, __LINE__) = \
        (::Engine::TrackRegistry::Register(Name, ::Engine::TrackTypeInfo __VA_ARGS__), true)
