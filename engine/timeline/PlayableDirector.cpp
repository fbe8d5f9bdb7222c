/*
 * Plays a timeline asset by stepping a time over its tracks and calling the clips' behaviours as
 * the time enters, stays in and leaves them. BuildGraph makes the per-playback state, Advance
 * moves the time and handles the end, EvaluateSpan turns one step into callbacks, and StopPlayback
 * undoes it all. Callbacks may stop or restart the director, so the methods that call them hold
 * their own reference to the graph and compare it with graph_ to notice. Tracks find their objects
 * by name through the bindings, and clips find theirs by key through the references.
 */
#include "engine/timeline/PlayableDirector.h"

#include <cmath>

#include "engine/animation/CloneByFields.h"
#include "engine/animation/EnumText.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/timeline/TrackRegistry.h"

namespace Engine {

// Play is overloaded, so it is registered through a lambda that picks the version without
// arguments.
ENGINE_REGISTER(PlayableDirector, "Engine.PlayableDirector")
    .Base("Engine.Behaviour")
    .OpWith("Play", ArgKind::None, [](PlayableDirector& d, const OpArg&) { d.Play(); })
    .Op("Stop", &PlayableDirector::Stop)
    .Op("Pause", &PlayableDirector::Pause)
    .Op("Resume", &PlayableDirector::Resume);

namespace {
constexpr EnumEntry<DirectorWrapMode> kWrapModes[] = {
    {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"}, {DirectorWrapMode::None, "None"}};
constexpr EnumEntry<DirectorUpdateMode> kUpdateModes[] = {{DirectorUpdateMode::GameTime, "GameTime"},
                                                          {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
                                                          {DirectorUpdateMode::Manual, "Manual"}};
// Bounds the callbacks run in one step when the step is many times longer than a looping timeline.
constexpr int kMaxWrapsPerStep = 64;
}  // namespace

// ---------------------------------------------------------------- bindings

Object* DirectorBinding::Resolve() const {
    // An object set from code wins over the authored object and component name. With a component
    // name, the first living component of that type or a derived one is taken, and null is
    // returned if there is none.
    if (Object* d = direct.get()) return d;
    GameObject* go = object.get();
    if (!go) return nullptr;
    if (component.empty()) return go;
    for (auto& c : go->Components())
        if (c->IsAlive())
            if (const TypeInfo* t = c->Type(); t && t->IsA(component)) return c.get();
    return nullptr;
}

void DirectorBinding::Fields(FieldVisitor& f) {
    // Before writing, a direct pointer is turned into the object and component name, the only
    // parts that are stored.
    if (!f.IsReading())
        if (Object* d = direct.get()) {
            if (auto* go = dynamic_cast<GameObject*>(d)) {
                object.Reset(go);
                component.clear();
            } else if (auto* c = dynamic_cast<Component*>(d)) {
                object.Reset(c->gameObject());
                component = c->Type() ? c->Type()->name : std::string();
            }
        }
    f("key", key);
    f("object", object);
    f("component", component);
    // A direct pointer left from before would hide the values just read.
    if (f.IsReading()) direct.Reset();
}

DirectorBinding* PlayableDirector::FindIn(std::vector<DirectorBinding>& list, const std::string& key) {
    for (auto& b : list)
        if (b.key == key) return &b;
    return nullptr;
}

const DirectorBinding* PlayableDirector::FindIn(const std::vector<DirectorBinding>& list, const std::string& key) {
    for (auto& b : list)
        if (b.key == key) return &b;
    return nullptr;
}

void PlayableDirector::SetGenericBinding(const std::string& trackName, Object* value) {
    DirectorBinding* b = FindIn(bindings_, trackName);
    if (!b) {
        bindings_.push_back({});
        b = &bindings_.back();
        b->key = trackName;
    }
    // The authored parts are cleared too, so that setting null really unbinds instead of falling
    // back to them.
    b->object.Reset();
    b->component.clear();
    b->direct.Reset(value);
}

Object* PlayableDirector::GetGenericBinding(const std::string& trackName) const {
    const DirectorBinding* b = FindIn(bindings_, trackName);
    return b ? b->Resolve() : nullptr;
}

void PlayableDirector::SetReferenceValue(const std::string& key, Object* value) {
    DirectorBinding* b = FindIn(references_, key);
    if (!b) {
        references_.push_back({});
        b = &references_.back();
        b->key = key;
    }
    b->object.Reset();
    b->component.clear();
    b->direct.Reset(value);
}

Object* PlayableDirector::GetReferenceValue(const std::string& key) const {
    const DirectorBinding* b = FindIn(references_, key);
    return b ? b->Resolve() : nullptr;
}

Object* PlayableDirector::TrackBinding(const TrackAsset& t) const {
    Object* bound = GetGenericBinding(t.name);
    return t.info ? TrackRegistry::Adapt(bound, t.info->bindingType) : bound;
}

// ---------------------------------------------------------------- component

PlayableDirector::~PlayableDirector() {
    if (world_) world_->RemoveDirector(this);
}

void PlayableDirector::Fields(FieldVisitor& f) {
    f("playableAsset", asset_);
    f("playOnAwake", playOnAwake_);
    VisitEnumText(f, "extrapolationMode", wrap_, EnumNames<DirectorWrapMode>(kWrapModes));
    VisitEnumText(f, "timeUpdateMode", mode_, EnumNames<DirectorUpdateMode>(kUpdateModes));
    f("bindings", bindings_);
    f("references", references_);
}

void PlayableDirector::Awake() {
    if (playOnAwake_ && asset_ && enabled()) Play();
}

void PlayableDirector::OnEnable() {
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<TimelineWorld>() : nullptr;
    if (world_) world_->AddDirector(this);
    else Debug::LogError("PlayableDirector on '" + gameObject()->name() + "' does not run: no TimelineWorld module");
}

void PlayableDirector::OnDisable() {
    if (world_) world_->RemoveDirector(this);
    // Disabling ends the playback and sets the time back to 0; enabling again does not resume it.
    Stop();
}

void PlayableDirector::OnDestroy() {
    if (world_) world_->RemoveDirector(this);
    world_ = nullptr;
}

void PlayableDirector::set_playableAsset(std::shared_ptr<TimelineAsset> asset) {
    // Setting the same asset again leaves a running playback untouched.
    if (asset == asset_) return;
    Stop();
    asset_ = std::move(asset);
}

void PlayableDirector::set_time(double t) {
    // Negative, infinite and NaN times become 0. The flag makes the next Advance evaluate at this
    // time instead of stepping from it.
    time_ = std::isfinite(t) ? std::max(0.0, t) : 0.0;
    evaluateInPlace_ = true;
}

// ---------------------------------------------------------------- playback control

void PlayableDirector::BuildGraph() {
    auto g = std::make_shared<Graph>();
    // The graph shares ownership of the asset, which keeps the raw track and clip pointers below
    // valid even if asset_ is replaced during a callback.
    g->asset = asset_;
    for (const TrackAsset& t : asset_->tracks) {
        TrackRun tr;
        tr.track = &t;
        for (const TimelineClip& c : t.clips) {
            ClipRun cr;
            cr.track = &t;
            cr.clip = &c;
            // Each playback works on its own copy, so state a behaviour gathers does not leak into
            // the asset or the next run.
            if (c.behaviour) cr.behaviour = CloneByFields<PlayableBehaviour>(c.type, *c.behaviour, asset_->path() + ": " + t.name);
            // An index, not a pointer, because g->clips may move its elements as it grows.
            tr.clips.push_back(g->clips.size());
            g->clips.push_back(std::move(cr));
        }
        if (t.type == "Activation" && !t.muted)
            if (auto* go = dynamic_cast<GameObject*>(TrackBinding(t))) {
                // The object and its present state are noted here, before any clip has switched
                // it, for the Revert case at the end.
                tr.activated.Reset(go);
                tr.wasActive = go->activeSelf();
            }
        g->tracks.push_back(std::move(tr));
    }
    // Published before the callbacks, so a Stop from within OnGraphStart finds this graph and the
    // check below sees that it is gone.
    graph_ = g;
    for (ClipRun& c : g->clips)
        if (c.behaviour) {
            PlayableInfo info = InfoFor(c, 0, 0, TrackBinding(*c.track));
            Runtime::Guard("OnGraphStart", this, [&] { c.behaviour->OnGraphStart(info); });
            if (graph_ != g) return;
        }
}

void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogError("PlayableDirector.Play on '" + gameObject()->name() + "': no timeline asset");
        return;
    }
    // Play on a running director changes nothing, and on a paused one it only resumes; neither
    // starts over.
    if (graph_) {
        if (state_ == PlayState::Paused) Resume();
        return;
    }
    state_ = PlayState::Playing;
    evaluateInPlace_ = true;
    BuildGraph();
    // An OnGraphStart callback may have stopped the playback already, and then the event is not
    // raised.
    if (graph_) played.Invoke(this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    set_playableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Pause() {
    if (!graph_ || state_ == PlayState::Paused) return;
    state_ = PlayState::Paused;
    auto g = graph_;
    for (ClipRun& c : g->clips)
        if (c.active) {
            // Marked as left, so that the first evaluation after Resume sends OnBehaviourPlay
            // again.
            c.active = false;
            if (!c.behaviour) continue;
            PlayableInfo info = InfoFor(c, time_ - c.clip->start, 0, TrackBinding(*c.track));
            Runtime::Guard("OnBehaviourPause", this, [&] { c.behaviour->OnBehaviourPause(info); });
            if (graph_ != g) return;
        }
    paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (!graph_ || state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    evaluateInPlace_ = true;
    played.Invoke(this);
}

void PlayableDirector::Stop() {
    if (graph_) StopPlayback(true);
}

void PlayableDirector::StopPlayback(bool raise) {
    auto g = graph_;
    // Cleared before any callback, so a nested Stop does nothing and an EvaluateSpan further up
    // the stack sees the change and returns.
    graph_.reset();
    state_ = PlayState::Paused;
    for (ClipRun& c : g->clips) {
        if (!c.behaviour) continue;
        Object* binding = TrackBinding(*c.track);
        // A clip still playing gets its pause before the stop; each clip with a behaviour gets
        // OnGraphStop, whether it ever played or not.
        if (c.active) {
            c.active = false;
            PlayableInfo info = InfoFor(c, time_ - c.clip->start, 0, binding);
            Runtime::Guard("OnBehaviourPause", this, [&] { c.behaviour->OnBehaviourPause(info); });
        }
        PlayableInfo info = InfoFor(c, time_ - c.clip->start, 0, binding);
        Runtime::Guard("OnGraphStop", this, [&] { c.behaviour->OnGraphStop(info); });
    }
    // Activation objects are settled after the clips' callbacks. Objects that were destroyed, and
    // tracks with none, are skipped.
    for (TrackRun& t : g->tracks) {
        GameObject* go = t.activated.get();
        if (!go) continue;
        switch (t.track->postPlaybackState) {
            case ActivationPostPlayback::Active: go->SetActive(true); break;
            case ActivationPostPlayback::Inactive: go->SetActive(false); break;
            case ActivationPostPlayback::Revert: go->SetActive(t.wasActive); break;
            case ActivationPostPlayback::LeaveAsIs: break;
        }
    }
    time_ = 0;
    evaluateInPlace_ = false;
    if (raise) stopped.Invoke(this);
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    // Builds the graph if needed without raising played or changing the play state.
    if (!graph_) {
        BuildGraph();
        if (!graph_) return;
    }
    double d = duration();
    // A seek has no span, so it plays no passed-over clips; at or past the end, clips that reach
    // the end count as inside.
    EvaluateSpan(time_, time_, true, Pass::Seek, 0, time_ >= d);
}

// ---------------------------------------------------------------- evaluation

PlayableInfo PlayableDirector::InfoFor(const ClipRun& c, double localTime, float dt, Object* binding) const {
    PlayableInfo info;
    info.director = const_cast<PlayableDirector*>(this);
    info.track = c.track;
    info.clip = c.clip;
    // Keeps the time within the clip: for a 2 s clip, a local time of 2.1 on leaving is reported
    // as 2, and a negative one as 0.
    info.time = std::max(0.0, std::min(localTime, c.clip->duration));
    info.duration = c.clip->duration;
    info.directorTime = time_;
    info.deltaTime = dt;
    info.binding = binding;
    return info;
}

void PlayableDirector::EvaluateSpan(double from, double to, bool inclusiveFrom, Pass pass, float dt, bool atEnd) {
    auto g = graph_;
    if (!g) return;
    // The end is exclusive, so of two clips at 1 to 3 and 3 to 5 only the second is inside at time
    // 3. With atEnd the end counts too, or the last clip would drop out when the timeline holds.
    auto inside = [&](const TimelineClip& c, double t) { return t >= c.start && (t < c.end() || (atEnd && t <= c.end())); };
    // A clip the step passed over entirely still plays one frame: short one-shot clips are never lost.
    auto skipped = [&](const TimelineClip& c) {
        // A step from 1.00 to 1.10 passes over a clip at 1.02 to 1.05. A clip starting exactly at
        // from belongs to the step before, unless inclusiveFrom says that this step begins there.
        return pass == Pass::Play && (inclusiveFrom ? c.start >= from : c.start > from) && c.end() <= to;
    };
    for (TrackRun& tr : g->tracks) {
        const TrackAsset& track = *tr.track;
        if (track.muted) continue;
        Object* binding = TrackBinding(track);
        auto call = [&](ClipRun& c, double local, const char* where, auto fn) {
            if (!c.behaviour) return true;
            PlayableInfo info = InfoFor(c, local, dt, binding);
            Runtime::Guard(where, this, [&] { fn(*c.behaviour, info); });
            return graph_ == g;  // false: a callback stopped or replaced the playback
        };
        // Clips of the track that end are left before others are entered, so an outgoing clip
        // cannot undo what an incoming one has just set.
        for (size_t ci : tr.clips) {
            ClipRun& c = g->clips[ci];
            if (c.active && !inside(*c.clip, to)) {
                c.active = false;
                if (!call(c, to - c.clip->start, "OnBehaviourPause",
                          [](PlayableBehaviour& b, const PlayableInfo& i) { b.OnBehaviourPause(i); }))
                    return;
            }
        }
        bool anyActive = false;
        for (size_t ci : tr.clips) {
            ClipRun& c = g->clips[ci];
            bool now = inside(*c.clip, to);
            // A passed-over clip gets play, one frame at its full duration and pause in a row; it
            // is never marked active and does not show an activation track's object.
            if (!c.active && !now && skipped(*c.clip)) {
                double end = c.clip->duration;
                if (!call(c, 0, "OnBehaviourPlay", [](PlayableBehaviour& b, const PlayableInfo& i) { b.OnBehaviourPlay(i); }))
                    return;
                if (!call(c, end, "ProcessFrame",
                          [binding](PlayableBehaviour& b, const PlayableInfo& i) { b.ProcessFrame(i, binding); }))
                    return;
                if (!call(c, end, "OnBehaviourPause",
                          [](PlayableBehaviour& b, const PlayableInfo& i) { b.OnBehaviourPause(i); }))
                    return;
                continue;
            }
            if (!now) continue;
            anyActive = true;
            double local = to - c.clip->start;
            if (!c.active) {
                // Set before the callback, so a Stop from inside OnBehaviourPlay still sends this
                // clip its pause.
                c.active = true;
                if (!call(c, local, "OnBehaviourPlay", [](PlayableBehaviour& b, const PlayableInfo& i) { b.OnBehaviourPlay(i); }))
                    return;
            }
            if (!call(c, local, "ProcessFrame",
                      [binding](PlayableBehaviour& b, const PlayableInfo& i) { b.ProcessFrame(i, binding); }))
                return;
        }
        // An activation track shows its object exactly while one of its clips plays.
        if (GameObject* go = tr.activated.get(); go && go->activeSelf() != anyActive) go->SetActive(anyActive);
    }
}

void PlayableDirector::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    if (!graph_ || state_ != PlayState::Playing) return;
    double d = duration();
    // The first Advance after Play, Resume or a set time shows the frame at that time with a zero
    // step. For a 10 s timeline, time 12 becomes 2 when looping and 10 otherwise.
    if (evaluateInPlace_) {
        evaluateInPlace_ = false;
        if (wrap_ == DirectorWrapMode::Loop && d > 0 && time_ >= d) time_ = std::fmod(time_, d);
        else if (time_ > d) time_ = d;
        EvaluateSpan(time_, time_, true, Pass::Play, 0, time_ >= d);
        if (graph_ && wrap_ == DirectorWrapMode::None && time_ >= d) StopPlayback(true);
        return;
    }
    // Manual mode gives a zero step: the time stands still, but the clips under it are still
    // processed.
    float dt = mode_ == DirectorUpdateMode::GameTime ? scaledDeltaTime
               : mode_ == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime
                                                                 : 0.0f;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    double prev = time_;
    double next = time_ + dt;
    if (next < d) {
        time_ = next;
        EvaluateSpan(prev, next, false, Pass::Play, dt, false);
        return;
    }
    if (wrap_ == DirectorWrapMode::Loop && d > 0) {
        // Each pass over the end leaves the clips there and plays those at the start again.
        auto g = graph_;
        bool inclusive = false;
        // With a length of 10, a step of 1 from 9.5 gives next = 10.5: one pass covers 9.5 to 10,
        // next becomes 0.5, and the last span covers 0 to 0.5 including its start.
        for (int wraps = 0; next >= d && wraps < kMaxWrapsPerStep; ++wraps) {
            time_ = d;
            // atEnd is false here, so clips that reach the end are left and can be entered afresh
            // after the wrap.
            EvaluateSpan(prev, d, inclusive, Pass::Play, dt, false);
            if (graph_ != g) return;
            next -= d;
            prev = 0;
            inclusive = true;
        }
        // Reached only when the wrap cap was hit; the passes left over are dropped and just the
        // position within the loop is kept.
        if (next >= d) next = std::fmod(next, d);
        time_ = next;
        EvaluateSpan(prev, next, inclusive, Pass::Play, dt, false);
        return;
    }
    // Hold comes back here on each later Advance and goes on processing the clips that reach the
    // end. A looping timeline of zero length lands here too and stays at 0.
    time_ = d;
    EvaluateSpan(prev, d, false, Pass::Play, dt, true);
    if (graph_ && wrap_ == DirectorWrapMode::None) StopPlayback(true);
}

}  // namespace Engine
