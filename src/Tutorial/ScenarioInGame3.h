#pragma once
// A lesson of the match scene's tutorial. Its steps come with the tutorial's lessons; the
// class is here so that scenes and callers can name it.
#include "Tutorial/Scenario.h"

namespace Tutorial {

class ScenarioInGame3 : public Scenario {
public:
    void StartExecute() override {}
};

}  // namespace Tutorial
