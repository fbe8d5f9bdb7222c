#pragma once
// Base of the lessons: a scene component that runs its steps from StartExecute and raises
// OnFinishExecute when its last step is done.
#include "Tutorial/IScenario.h"
#include "engine/core/Component.h"

namespace Tutorial {

class Scenario : public Engine::Behaviour, public IScenario {
public:
    GameCore::GameEvent<> OnFinishExecute;

    void SubscribeFinishExecute(ScenarioHandler handler) override { OnFinishExecute.Subscribe(std::move(handler)); }
    void UnSubscribeFinishExecute(const ScenarioHandler& handler) override { OnFinishExecute.UnSubscribe(handler); }
    void StartExecute() override = 0;
    // The lesson is over.
    void FinishExecute() { OnFinishExecute.Invoke(); }
};

}  // namespace Tutorial
