#pragma once
// One full-screen fade request: after Delay, fade to ToColor over TimeOpen, OnOpened, stay
// covered TimePause, OnEndPause, fade back over TimeClose, OnClosed. Seconds of scaled time.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/math/Color.h"

namespace Engine {
class FieldVisitor;
}

namespace GameCore::UI {

struct UIBlackOutSettings {
    float Delay = 0;
    float TimeOpen = 1;
    Action<> OnOpened;
    float TimePause = 1;
    Action<> OnEndPause;
    float TimeClose = 1;
    Action<> OnClosed;
    int Order = 1;  // sorting order of the fade's canvas
    Engine::Color ToColor{0, 0, 0, 1};
    std::string Tag = "common";

    // The authored values (the callbacks are set by code).
    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore::UI
