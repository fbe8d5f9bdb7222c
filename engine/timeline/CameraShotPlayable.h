#pragma once
// The clip of a camera track: while it plays, the bound brain (or the first one) shows the
// virtual camera the director holds under the clip's reference key, cutting in and out.
#include <string>

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace Engine {

class CameraBrain;

class CameraShotPlayable : public PlayableBehaviour {
public:
    std::string camera;  // the director's reference key

    void Fields(FieldVisitor& f) override;
    void OnBehaviourPlay(const PlayableInfo& info) override;
    void ProcessFrame(const PlayableInfo& info, Object* playerData) override;
    void OnBehaviourPause(const PlayableInfo& info) override;
    void OnGraphStop(const PlayableInfo& info) override;

private:
    void Show(const PlayableInfo& info);
    void Clear();
    Ref<CameraBrain> brain_;
    int overrideId_ = 0;
    bool warned_ = false;
};

}  // namespace Engine
