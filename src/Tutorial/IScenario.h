#pragma once
// One lesson of the tutorial, run by the scene's scenario producer.
#include "GameCore/Events/GameEvent.h"

namespace Tutorial {

using ScenarioHandler = GameCore::Action<>;

class IScenario {
public:
    virtual ~IScenario() = default;
    virtual void SubscribeFinishExecute(ScenarioHandler handler) = 0;
    virtual void UnSubscribeFinishExecute(const ScenarioHandler& handler) = 0;
    // Starts the lesson's first step.
    virtual void StartExecute() = 0;
};

}  // namespace Tutorial
