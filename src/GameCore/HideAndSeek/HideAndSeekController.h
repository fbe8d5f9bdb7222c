#pragma once
// The hiding-time controller: while the player hides, a heartbeat that speeds up and rises in
// pitch, and when he has hidden too long an advertisement and an exhale, then a new period.
#include <memory>

#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace GameCore {

class HideObject;

class HideAndSeekController : public Engine::Behaviour {
public:
    float hidingTime = 30;
    float beatStartTime = 10;
    Engine::Vector2 beatIntervals{1.2f, 0.5f};
    Engine::Vector2 beatPitch{1.0f, 1.3f};
    // Developers: ends the running period at once.
    bool TESTButton = false;

    Timer* CurrentTimer() const { return timer.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHide(HideObject* place, bool hidden);
    void OnFinishGame(bool won);
    Engine::Routine Hiding(Engine::Ref<HideObject> place);

    std::unique_ptr<Timer> timer;
    bool subscribed_ = false;
};

}  // namespace GameCore
