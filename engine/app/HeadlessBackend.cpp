/*
 * Runs the engine without a window: rejects a screenshot request before any module is assembled,
 * then steps frames until the frame limit or a quit request.
 */
#include "engine/app/HeadlessBackend.h"

#include <cstdio>
#include <memory>

#include "engine/app/AppSystem.h"
#include "engine/app/FramePacer.h"
#include "engine/app/ModuleSet.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

void HeadlessBackend::EnsureModules(Runtime& rt, const BackendOptions& options) {
    ModuleSet set = ModuleSet::BackendOnly();
    set.width = options.width;
    set.height = options.height;
    set.fullScreen = options.fullScreen;
    AssembleModules(rt, std::move(set));
}

int HeadlessBackend::Run(Runtime& rt, const BackendOptions& options) {
    if (!options.screenshotPath.empty()) {
        std::fprintf(stderr, "error: screenshots need the desktop back end (nothing is drawn headless)\n");
        Debug::LogError("Headless back end: no screenshot without a window");
        return kExitBadOptions;
    }
    EnsureModules(rt, options);
    AppSystem* app = rt.GetModule<AppSystem>();
    app->focused = true;
    FramePacer pacer;
    // A negative frame count runs until quit is requested; 0 runs no frame, and 3 ends after n =
    // 2.
    for (int n = 0; (options.frames < 0 || n < options.frames) && !rt.QuitRequested(); ++n) {
        // A positive fixed step bypasses the pacer, so frames run unthrottled with identical dt.
        float dt = options.fixedFrameTime > 0 ? options.fixedFrameTime : pacer.Tick();
        rt.Frame(dt);
        // Read after the frame, so a rate changed during it applies at once; zero or less selects
        // the default.
        if (options.fixedFrameTime <= 0) pacer.Wait(app->targetFrameRate > 0 ? app->targetFrameRate : options.defaultFrameRate);
    }
    rt.Quit();
    return kExitOk;
}

}  // namespace Engine
