#pragma once
// A lesson of the match scene's tutorial, as scenes and callers name it; it has no steps.
#include "Tutorial/Scenario.h"

namespace Tutorial {

class ScenarioInGame2 : public Scenario {
public:
    void StartExecute() override {}
};

}  // namespace Tutorial
