#pragma once
// A cut-scene: tracks of clips over time, an asset read from JSON:
//
// { "duration": 12,
//   "tracks": [
//     { "name": "Props", "type": "Activation", "postPlaybackState": "Inactive",
//       "clips": [ { "start": 0, "duration": 4 } ] },
//     { "name": "Player", "type": "Animation",
//       "clips": [ { "start": 1, "duration": 3, "fields": { "state": "climbUp" } } ] },
//     { "name": "Shots", "type": "Camera",
//       "clips": [ { "start": 0, "duration": 6, "fields": { "camera": "WideShot" } } ] },
//     { "name": "Bot", "type": "BotTrack.BotHelper",
//       "clips": [ { "start": 5, "duration": 1, "type": "BotTrack.Teleport", "fields": { ... } } ] } ] }
//
// A track's name is its binding key on the director. Clip "fields" are the clip behaviour's own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace Engine {

struct TrackTypeInfo;

// What an activation track leaves its object as when the playback stops.
enum class ActivationPostPlayback { Active, Inactive, Revert, LeaveAsIs };

class TimelineClip {
public:
    double start = 0;
    double duration = 0;
    std::string type;         // the clip behaviour's registered name
    std::string displayName;
    std::unique_ptr<PlayableBehaviour> behaviour;  // the authored template

    double end() const { return start + duration; }
    // Reads against the track type: the default clip type and the allowed ones.
    void Fields(FieldVisitor& f, const TrackTypeInfo* track, const std::string& trackType);
};

class TrackAsset {
public:
    std::string name;
    std::string type;
    bool muted = false;
    ActivationPostPlayback postPlaybackState = ActivationPostPlayback::LeaveAsIs;
    std::vector<TimelineClip> clips;
    const TrackTypeInfo* info = nullptr;  // found by type when read

    void Fields(FieldVisitor& f);
};

class TimelineAsset : public Asset {
public:
    double authoredDuration = 0;  // 0: the end of the last clip
    std::vector<TrackAsset> tracks;

    double duration() const;
    const TrackAsset* FindTrack(std::string_view name) const;

    void Fields(FieldVisitor& f) override;
    // Reads; null with the reason in error.
    static std::shared_ptr<TimelineAsset> FromJson(std::string_view text, const std::string& source = "timeline",
                                                   std::string* error = nullptr);
};

}  // namespace Engine
