#pragma once
// Plays a timeline asset on bound scene objects. Play builds a playback (fresh copies of every
// clip behaviour); the director then advances once a frame in the animation phase, before the
// animators, on the game clock (scaled or unscaled) or only when told (Manual). At the end it
// holds, loops, or (None) stops by itself and raises `stopped`, as Stop does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/timeline/TimelineAsset.h"

namespace Engine {

class TimelineWorld;

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Paused, Playing };

// A track's (or a clip reference's) object: authored as an object of the scene and, for a
// component, its registered type; or set by code.
struct DirectorBinding {
    std::string key;
    Ref<GameObject> object;
    std::string component;  // empty: the object itself
    Ref<Object> direct;     // set by code
    Object* Resolve() const;
    void Fields(FieldVisitor& f);
};

class PlayableDirector : public Behaviour {
public:
    PlayableDirector() = default;
    ~PlayableDirector() override;

    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    // A different asset stops the running playback first.
    void set_playableAsset(std::shared_ptr<TimelineAsset> asset);

    // Tracks are bound by name; null unbinds.
    void SetGenericBinding(const std::string& trackName, Object* value);
    Object* GetGenericBinding(const std::string& trackName) const;
    // Objects clips refer to by key (a camera clip's virtual camera).
    void SetReferenceValue(const std::string& key, Object* value);
    Object* GetReferenceValue(const std::string& key) const;

    double time() const { return time_; }
    // Moves the playhead; the clips follow at the next evaluation without replaying what lies between.
    void set_time(double t);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    PlayState state() const { return state_; }
    bool hasPlayback() const { return graph_ != nullptr; }

    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    DirectorWrapMode extrapolationMode() const { return wrap_; }
    void set_extrapolationMode(DirectorWrapMode m) { wrap_ = m; }
    DirectorUpdateMode timeUpdateMode() const { return mode_; }
    void set_timeUpdateMode(DirectorUpdateMode m) { mode_ = m; }

    // Starts a playback (or resumes a paused one); the clips run from the director's next update.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    // Ends the playback, back to time 0; raises stopped when one was running.
    void Stop();
    void Pause();
    void Resume();
    // Evaluates the clips at the current time now (building a playback when there is none).
    void Evaluate();

    Signal<PlayableDirector*> played;
    Signal<PlayableDirector*> paused;
    Signal<PlayableDirector*> stopped;

    // One frame; the timeline world calls it.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipRun {
        const TrackAsset* track = nullptr;
        const TimelineClip* clip = nullptr;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct TrackRun {
        const TrackAsset* track = nullptr;
        std::vector<size_t> clips;
        Ref<GameObject> activated;  // an activation track's object at the start
        bool wasActive = false;
    };
    struct Graph {
        std::shared_ptr<TimelineAsset> asset;
        std::vector<TrackRun> tracks;
        std::vector<ClipRun> clips;
    };
    enum class Pass { Play, Seek };

    void BuildGraph();
    void StopPlayback(bool raise);
    void EvaluateSpan(double from, double to, bool inclusiveFrom, Pass pass, float dt, bool atEnd);
    PlayableInfo InfoFor(const ClipRun& c, double localTime, float dt, Object* binding) const;
    Object* TrackBinding(const TrackAsset& t) const;
    static DirectorBinding* FindIn(std::vector<DirectorBinding>& list, const std::string& key);
    static const DirectorBinding* FindIn(const std::vector<DirectorBinding>& list, const std::string& key);

    std::shared_ptr<TimelineAsset> asset_;
    std::vector<DirectorBinding> bindings_;
    std::vector<DirectorBinding> references_;
    bool playOnAwake_ = true;
    DirectorWrapMode wrap_ = DirectorWrapMode::None;
    DirectorUpdateMode mode_ = DirectorUpdateMode::GameTime;

    std::shared_ptr<Graph> graph_;
    PlayState state_ = PlayState::Paused;
    double time_ = 0;
    bool evaluateInPlace_ = false;  // the next update evaluates at time_ without advancing
    TimelineWorld* world_ = nullptr;
};

}  // namespace Engine
