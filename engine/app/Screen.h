#pragma once
// The display (static front): its size comes from the render world (the window's drawable
// size, or the headless size); the rest is kept by the application module.
#include "engine/app/AppSystem.h"

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // SleepTimeout::NeverSleep keeps the screen saver off while the game runs.
    static int sleepTimeout();
    static void set_sleepTimeout(int v);
    // Kept only: desktop windows do not turn.
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    static bool fullScreen();
    static void set_fullScreen(bool v);
};

}  // namespace Engine
