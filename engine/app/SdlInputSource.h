#pragma once
// Turns the desktop window's SDL events into input events: keys by physical position (so WASD
// stays put on any layout), mouse buttons as Mouse0..4, motion with y up, wheel, text, touches.
#include <SDL.h>

#include <cstdint>
#include <map>

#include "engine/input/IInputSource.h"

namespace Engine {

class SdlInputSource final : public IInputSource {
public:
    // drawable: the window's size in pixels; window: in SDL's window units (they differ on HiDPI).
    void Handle(const SDL_Event& e, int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    // Focus lost: every key and touch lets go.
    void ReleaseAll();
    void Poll(std::vector<InputEvent>& out) override;
    bool TouchSupported() const override;

    static KeyCode FromScancode(SDL_Scancode sc);

private:
    int FingerId(SDL_FingerID id, bool create);
    std::vector<InputEvent> queue_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace Engine
