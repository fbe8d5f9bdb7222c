/*
 * Opens the window, the GL context and ImGui, hands an SDL source to the input system, then loops:
 * events, one runtime frame, the cursor and window changes the game asked for, the world, the
 * overlays, the swap. The modules carry the shared state: the loop writes focus and screen size to
 * them and reads back what the game set. On the way out the runtime quits and the input source is
 * detached while the window still exists; the Window destructor comes last.
 */
#include "engine/app/DesktopBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/app/AppSystem.h"
#include "engine/app/FramePacer.h"
#include "engine/app/GlRenderer.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/SdlInputSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

namespace {

// Gives the code back, so a failing step can report and return in one statement.
int Report(int code, const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    Debug::LogError("Desktop back end: " + message);
    return code;
}

// Owns the window, the GL context and ImGui, released in reverse order on every path.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Each flag is set once its step has run, so after an early return from Open the destructor
    // undoes just what was started.
    bool sdl = false, imguiContext = false, imguiSdl = false, imguiGl = false;
    GlRenderer renderer;

    ~Window() {
        if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
        if (imguiSdl) ImGui_ImplSDL2_Shutdown();
        if (imguiContext) ImGui::DestroyContext();
        // GL objects can be deleted only while their context exists, so the renderer goes first.
        // Its Shutdown copes with a failed Init, as it skips names that are still zero.
        if (context) {
            renderer.Shutdown();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (sdl) SDL_Quit();
    }

    int Open(const BackendOptions& o) {
        // Touches are reported as touches only; the input system makes the primary button of them.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return Report(kExitNoGraphics, std::string("no video: ") + SDL_GetError());
        sdl = true;
        // SDL reads these attributes when it creates the window and context, so they have to be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
        if (!window) return Report(kExitNoGraphics, std::string("no window: ") + SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (!context) return Report(kExitNoGraphics, std::string("no OpenGL 3.3 context: ") + SDL_GetError());
        SDL_GL_MakeCurrent(window, context);
        SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
        std::string error;
        if (!renderer.Init(&error)) return Report(kExitNoGraphics, error);

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        imguiContext = true;
        ImGuiIO& io = ImGui::GetIO();
        // Null names keep ImGui from writing its settings and log files into the working
        // directory.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        ImGui::StyleColorsDark();
        imguiSdl = ImGui_ImplSDL2_InitForOpenGL(window, context);
        imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!imguiSdl || !imguiGl) return Report(kExitNoGraphics, "the overlay could not start");
        return kExitOk;
    }
};

void FrameTimeOverlay(float ms) {
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.35f);
    ImGuiWindowFlags f = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                         ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("##frametime", nullptr, f)) {
        // The UI may bake a large label font; the overlay stays small.
        float size = ImGui::GetFontSize();
        // A 32-pixel font gets a scale of 0.5; fonts of 16 pixels or less stay as they are.
        if (size > 16.0f) ImGui::SetWindowFontScale(16.0f / size);
        ImGui::Text("%.1f ms  %.0f fps", ms, ms > 0 ? 1000.0f / ms : 0.0f);
    }
    ImGui::End();
}

}  // namespace

int DesktopBackend::Run(Runtime& rt, const BackendOptions& options) {
    Window w;
    if (int code = w.Open(options); code != kExitOk) return code;

    HeadlessBackend::EnsureModules(rt, options);
    if (setupOverlay) Runtime::Guard("overlay setup", nullptr, [&] { setupOverlay(ImGui::GetCurrentContext()); });
    auto* world = rt.GetModule<RenderWorld>();
    auto* input = rt.GetModule<InputSystem>();
    auto* app = rt.GetModule<AppSystem>();
    auto owned = std::make_unique<SdlInputSource>();
    // The input system owns the source from here on; this pointer serves the event loop and must
    // not be used once the source is replaced.
    SdlInputSource* sdl = owned.get();
    input->SetSource(std::move(owned));
    app->graphicsDeviceName = w.renderer.rendererName();
    app->focused = true;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) app->dpi = ddpi;

    bool paused = false;          // unfocused without runInBackground: no frames run
    bool lockSuspended = false;   // Escape let go of a locked cursor until the next click
    // What SDL was last told. The loop compares the game's wishes with these and calls SDL only on
    // a change.
    bool relative = false, grabbed = false, cursorShown = true, fullScreen = options.fullScreen;
    int sleepTimeout = SleepTimeout::SystemSetting;
    int dw = 0, dh = 0, ww = 0, wh = 0;
    auto sizes = [&] {
        // The drawable size counts pixels, the window size screen units: on a high-DPI display a
        // 1280-wide window can have 2560 pixels.
        SDL_GL_GetDrawableSize(w.window, &dw, &dh);
        SDL_GetWindowSize(w.window, &ww, &wh);
    };
    FramePacer pacer;
    auto focus = [&](bool focused) {
        if (app->focused == focused) return;
        app->focused = focused;
        if (!focused) {
            // The key-up events of keys held now will go to another window, so they are let go
            // here or they would stay down.
            sdl->ReleaseAll();
            if (input->cursorLockState() == CursorLockMode::Locked) lockSuspended = true;
        }
        rt.SetFocus(focused);
        if (!focused && !app->runInBackground) {
            paused = true;
            rt.SetPaused(true);
        } else if (focused && paused) {
            // Asks whether the loop was paused, not what runInBackground says now, since the game
            // may have changed that since the focus went.
            paused = false;
            rt.SetPaused(false);
            pacer.Reset();
        }
    };

    int frame = 0, result = kExitOk;
    float shownMs = 0;
    auto lastShown = std::chrono::steady_clock::now();
    // Paused rounds skip the count at the end of the loop, so options.frames counts frames really
    // drawn.
    while (!rt.QuitRequested() && (options.frames < 0 || frame < options.frames)) {
        sizes();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_QUIT) rt.RequestQuit();
            else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(true);
            else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(false);
            else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE &&
                     input->cursorLockState() == CursorLockMode::Locked)
                lockSuspended = true;
            else if (e.type == SDL_MOUSEBUTTONDOWN && lockSuspended && app->focused)
                lockSuspended = false;
            sdl->Handle(e, dw, dh, ww, wh);
        }
        if (rt.QuitRequested()) break;
        if (paused) {
            // Given no event to fill, SDL leaves the one that woke it in the queue for the next
            // poll, so no input is lost. The 100 ms limit keeps the loop turning.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }

        // Taken again because the events just handled may have resized the window.
        sizes();
        world->SetScreenSize(dw, dh);
        // With a fixed time the pacer is neither read here nor waited on below: each frame
        // advances the game equally, however long it took.
        float dt = options.fixedFrameTime > 0 ? options.fixedFrameTime : pacer.Tick();
        rt.Frame(dt);

        // What the game asked for this frame.
        CursorLockMode lock = input->cursorLockState();
        if (lock != CursorLockMode::Locked) lockSuspended = false;
        bool wantRelative = lock == CursorLockMode::Locked && app->focused && !lockSuspended;
        if (wantRelative != relative) {
            SDL_SetRelativeMouseMode(wantRelative ? SDL_TRUE : SDL_FALSE);
            relative = wantRelative;
        }
        bool wantGrab = lock == CursorLockMode::Confined && app->focused;
        if (wantGrab != grabbed) {
            SDL_SetWindowGrab(w.window, wantGrab ? SDL_TRUE : SDL_FALSE);
            grabbed = wantGrab;
        }
        // A cursor locked by relative mode counts as hidden whatever the game asked; it comes back
        // when the lock ends or is suspended.
        bool wantShown = input->cursorVisible() && !wantRelative;
        if (wantShown != cursorShown) {
            SDL_ShowCursor(wantShown ? SDL_ENABLE : SDL_DISABLE);
            cursorShown = wantShown;
        }
        if (app->fullScreen != fullScreen) {
            SDL_SetWindowFullscreen(w.window, app->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            fullScreen = app->fullScreen;
        }
        if (app->sleepTimeout != sleepTimeout) {
            if (app->sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
            else SDL_EnableScreenSaver();
            sleepTimeout = app->sleepTimeout;
        }

        // The game's frame or the full-screen switch may have changed the size, and the drawing
        // has to match the window as it is now.
        sizes();
        w.renderer.Render(*world, dw, dh, world->quality().antiAliasing);
        glViewport(0, 0, dw, dh);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        auto now = std::chrono::steady_clock::now();
        float ms = std::chrono::duration<float, std::milli>(now - lastShown).count();
        lastShown = now;
        // A running average that keeps the number readable: 16 ms shown and 26 ms measured give
        // 17. Zero marks the first frame, which is taken whole.
        shownMs = shownMs == 0 ? ms : shownMs * 0.9f + ms * 0.1f;
        if (options.showFrameTime) FrameTimeOverlay(shownMs);
        if (drawOverlay) Runtime::Guard("overlay", nullptr, drawOverlay);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

        ++frame;
        // Saved before the swap, as the back buffer's content is undefined afterwards. The
        // overlays are already in it.
        if (!options.screenshotPath.empty() && frame == options.frames) {
            std::string error;
            if (GlRenderer::SaveBackBufferPng(options.screenshotPath, dw, dh, &error))
                Debug::Log("Screenshot saved to " + options.screenshotPath);
            else
                result = Report(kExitFailed, "screenshot: " + error);
        }
        SDL_GL_SwapWindow(w.window);
        if (options.fixedFrameTime <= 0)
            pacer.Wait(app->targetFrameRate > 0 ? app->targetFrameRate : options.defaultFrameRate);
    }
    // Quitting after 3 of 10 frames means no picture was taken, so a run that asked for one ends
    // with kExitFailed.
    if (!options.screenshotPath.empty() && frame < options.frames)
        result = Report(kExitFailed, "the game stopped after " + std::to_string(frame) + " of " +
                                         std::to_string(options.frames) + " frames; no screenshot");

    rt.Quit();
    input->SetSource(nullptr);  // the SDL source goes with the window
    return result;
}

}  // namespace Engine
