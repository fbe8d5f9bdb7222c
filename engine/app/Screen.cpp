/*
 * Answers questions about the display from whichever module is current, asking anew on each call.
 * Without a render or application module the getters fall back to fixed defaults.
 */
#include "engine/app/Screen.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

int Screen::width() {
    auto* w = RenderWorld::Current();
    return w ? w->screenWidth() : RenderWorld::kDefaultWidth;
}
int Screen::height() {
    auto* w = RenderWorld::Current();
    return w ? w->screenHeight() : RenderWorld::kDefaultHeight;
}
float Screen::dpi() {
    auto* a = AppSystem::Current();
    return a ? a->dpi : 96.0f;
}
int Screen::sleepTimeout() {
    auto* a = AppSystem::Current();
    return a ? a->sleepTimeout : SleepTimeout::SystemSetting;
}
// With no application module the value is dropped, not kept for later: the getter goes on giving
// SystemSetting. The other setters do the same.
void Screen::set_sleepTimeout(int v) {
    if (auto* a = AppSystem::Current()) a->sleepTimeout = v;
}
ScreenOrientation Screen::orientation() {
    auto* a = AppSystem::Current();
    return a ? a->orientation : ScreenOrientation::LandscapeLeft;
}
void Screen::set_orientation(ScreenOrientation o) {
    if (auto* a = AppSystem::Current()) a->orientation = o;
}
bool Screen::fullScreen() {
    auto* a = AppSystem::Current();
    return a && a->fullScreen;
}
void Screen::set_fullScreen(bool v) {
    if (auto* a = AppSystem::Current()) a->fullScreen = v;
}

}  // namespace Engine
