#pragma once
// How a back end runs the player loop.
#include <string>
#include <vector>

namespace Engine {

// Exit codes of the back ends' Run.
enum BackendExit : int { kExitOk = 0, kExitFailed = 1, kExitBadOptions = 2, kExitNoGraphics = 3 };

struct BackendOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Game";
    int frames = -1;             // stop after this many frames; -1 runs until the game quits
    std::string screenshotPath;  // desktop: save the last frame as PNG (with frames, default 1)
    float fixedFrameTime = 0;    // seconds per frame; 0 measures the real time
    int defaultFrameRate = 60;   // cap while Application.targetFrameRate <= 0 (0: none)
    bool vsync = false;
    bool fullScreen = false;
    bool showFrameTime = true;   // desktop overlay

    // Takes --screenshot FILE, --frames N, --width N, --height N, --fixed-dt SECONDS, --vsync and
    // --fullscreen from argv; other arguments go to rest. False with the reason on a bad value.
    static bool Parse(int argc, const char* const* argv, BackendOptions& out, std::vector<std::string>* rest,
                      std::string* error);
};

}  // namespace Engine
