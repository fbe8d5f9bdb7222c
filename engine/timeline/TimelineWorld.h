#pragma once
// Advances the playable directors once a frame in the animation phase. With the animation module
// present it runs as that module's first step, so the states a timeline plays and the poses it
// keys are taken by the animators in the same frame whatever the order the modules were added in.
#include "engine/animation/Roster.h"
#include "engine/core/EngineModule.h"

namespace Engine {

class PlayableDirector;
class AnimationWorld;

class TimelineWorld : public EngineModule {
public:
    const char* ModuleName() const override { return "timeline"; }
    void OnAnimate(float deltaTime) override;

    void AddDirector(PlayableDirector* d);
    void RemoveDirector(PlayableDirector* d) { directors_.Remove(d); }
    size_t DirectorCount() const { return directors_.Count(); }

private:
    void Step(float deltaTime);
    void HookIntoAnimation();
    Roster<PlayableDirector> directors_;
    long long lastFrame_ = -1;
    bool hooked_ = false;
};

}  // namespace Engine
