#pragma once
#include <memory>

#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore {

// Polls one timer once per frame while enabled; nothing while it holds none.
class TimerBehaviour : public Engine::Behaviour {
public:
    void Update() override {
        if (timer) timer->Update();
    }

    std::shared_ptr<Timer> timer;
};

}  // namespace GameCore
