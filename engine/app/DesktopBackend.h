#pragma once
// Runs the player loop in an SDL2 window with an OpenGL 3.3 core context: SDL events feed the
// input system, each frame is drawn by the GL renderer, then the frame-time overlay and the
// overlay hook (the UI canvas) through ImGui. Works without an X server under
// SDL_VIDEODRIVER=offscreen. Adds the render, input and application modules when missing.
#include <functional>

#include "engine/app/BackendOptions.h"

struct ImGuiContext;

namespace Engine {

class Runtime;

class DesktopBackend {
public:
    // Called once when the window and ImGui are up, before ImGui's font texture is built
    // (the UI adds its fonts and sprite atlases here).
    std::function<void(ImGuiContext*)> setupOverlay;
    // Called every frame between ImGui's NewFrame and Render, after the world is drawn.
    std::function<void()> drawOverlay;

    // Frames until the window closes, the game quits or options.frames ran (then the screenshot,
    // if asked, is saved), then Runtime::Quit. Returns a BackendExit: kExitNoGraphics when no
    // window or GL 3.3 context can be made.
    int Run(Runtime& runtime, const BackendOptions& options);
};

}  // namespace Engine
