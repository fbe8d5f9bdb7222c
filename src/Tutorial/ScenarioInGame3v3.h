#pragma once
// The last lesson of the match scene: opening the door with the key. It has no steps;
// FinishTutorial hands the match back to the match controller.
#include "Tutorial/Scenario.h"

namespace Tutorial {

class ScenarioInGame3v3 : public Scenario {
public:
    void StartExecute() override {}
    // The next start of the match controller continues this match; the game tutorial is over.
    void FinishTutorial();
};

}  // namespace Tutorial
