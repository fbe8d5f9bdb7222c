#pragma once
// The one place the engine's modules are put together, for the desktop and headless back ends
// and the test harness alike. Modules run their frame hooks in the order they were added: render,
// input, application, physics, navigation, audio, UI, animation, timelines and cameras, network,
// outside services.
#include <memory>

#include "engine/audio/AudioWorld.h"
#include "engine/input/IInputSource.h"

namespace Engine {

class Runtime;

struct ModuleSet {
    bool render = true;
    bool input = true;
    bool app = true;
    bool physics = true;
    bool navigation = true;
    bool audio = true;
    bool ui = true;
    bool animation = true;
    bool timeline = true;  // timelines and the virtual-camera brain
    bool net = true;
    bool services = true;

    AudioOptions audioOptions;
    std::unique_ptr<IInputSource> inputSource;  // null: the input system's own default
    int width = 1280;
    int height = 720;
    bool fullScreen = false;

    // What the back ends cannot run without (render, input, application).
    static ModuleSet BackendOnly();
    // The test harness: scripted input, network and services; fixtures add what they test.
    static ModuleSet Testing(std::unique_ptr<IInputSource> source);
};

// Adds each module the set asks for that the runtime does not have yet, then sets the display
// size and full-screen flag when the render and application modules are there.
void AssembleModules(Runtime& runtime, ModuleSet set);

}  // namespace Engine
