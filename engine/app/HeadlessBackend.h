#pragma once
// Runs the player loop with no window and no sound card: scripted input, a fixed or measured
// frame time. Adds the render, input and application modules when the runtime lacks them.
#include "engine/app/BackendOptions.h"

namespace Engine {

class Runtime;

class HeadlessBackend {
public:
    // Frames until the game quits or options.frames ran, then Runtime::Quit. Returns a BackendExit.
    int Run(Runtime& runtime, const BackendOptions& options);

    // Adds what the back ends need (AssembleModules with ModuleSet::BackendOnly) and sets the
    // display size (used by both back ends).
    static void EnsureModules(Runtime& runtime, const BackendOptions& options);
};

}  // namespace Engine
