#pragma once
// The clip of an animation track, bound to an object: it plays a state of the object's animator
// when the clip starts, or keys the object's local pose (and its children's) while it plays.
// The pose is written before the animators run: an animator keying the same values wins.
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseWriter.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace Engine {

class AnimationPlayable : public PlayableBehaviour {
public:
    std::string state;  // an animator state to play from its start
    int layer = -1;
    AnimationClip clip;  // a keyed pose over the clip's time
    bool loop = false;   // the keyed pose repeats over the clip

    void Fields(FieldVisitor& f) override;
    void OnBehaviourPlay(const PlayableInfo& info) override;
    void ProcessFrame(const PlayableInfo& info, Object* playerData) override;

private:
    PoseWriter pose_;
    int binding_ = -1;
};

}  // namespace Engine
