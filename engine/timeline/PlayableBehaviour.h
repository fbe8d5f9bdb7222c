#pragma once
// The code of a timeline clip. A clip type is a behaviour class registered by name; the clip holds
// an authored template and every playback works on a fresh copy made through Fields.
// ENGINE_PLAYABLE(BotTeleportBehaviour, "BotTrack.Teleport");
#include <memory>

#include "engine/core/TypeRegistry.h"

namespace Engine {

class FieldVisitor;
class Object;
class PlayableDirector;
class TrackAsset;
class TimelineClip;

struct PlayableInfo {
    PlayableDirector* director = nullptr;
    const TrackAsset* track = nullptr;
    const TimelineClip* clip = nullptr;
    double time = 0;          // seconds since the clip's start
    double duration = 0;      // the clip's length
    double directorTime = 0;  // the timeline's time
    float deltaTime = 0;      // the timeline's step this frame (0 when evaluated in place)
    Object* binding = nullptr;  // the track's bound object, adapted to the track's binding type
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void Fields(FieldVisitor&) {}

    // The playback starts or ends (Play, Stop, the end of a timeline that does not wrap).
    virtual void OnGraphStart(const PlayableInfo&) {}
    virtual void OnGraphStop(const PlayableInfo&) {}
    // The playhead enters the clip (or the director resumes inside it), and leaves it (or pauses).
    virtual void OnBehaviourPlay(const PlayableInfo&) {}
    virtual void OnBehaviourPause(const PlayableInfo&) {}
    // Every evaluated frame while the playhead is inside the clip.
    virtual void ProcessFrame(const PlayableInfo&, Object* /*playerData*/) {}
};

}  // namespace Engine

#define ENGINE_PLAYABLE(Type, Name)                                                               \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_playable_, __LINE__) =                    \
        (::Engine::ClassFactory<::Engine::PlayableBehaviour>::Register(                           \
             Name, [] { return std::unique_ptr<::Engine::PlayableBehaviour>(std::make_unique<Type>()); }), \
         true)
