#pragma once
// The full-screen fade service of a scene, reached through its static events: while the
// component is enabled it takes OnShowBlackOut and OnForceStopBlackOut; with no enabled service
// a request does nothing. It shows no fade: a request's OnOpened, OnEndPause and OnClosed run at
// once, in that order, so that flows continuing in those callbacks go on.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "UI/BlackOut/UIBlackOutSettings.h"
#include "engine/core/Component.h"

namespace GameCore::UI {

class UIBlackOut : public Engine::Behaviour {
public:
    static inline GameEvent<UIBlackOutSettings> OnShowBlackOut;
    static inline GameEvent<std::string> OnForceStopBlackOut;  // tag

    // Raises OnShowBlackOut when it has a listener.
    static void SetBlackOut(const UIBlackOutSettings& settings);
    // A request with the tag "common".
    static void SetBlackOut(float delay, float timeOpen, float timePause, float timeToClose, Engine::Color toColor,
                            int order, Action<> onOpened, Action<> onEndPause, Action<> onClosed);
    // Open, pause and close all 0: the callbacks run at once and no fade is shown.
    static bool TimeIsZero(const UIBlackOutSettings& settings);

    void OnEnable() override;
    void OnDisable() override;

    void Set(const UIBlackOutSettings& settings);
    // Stops the fades carrying the tag without running their remaining callbacks.
    void ForceStopBlackOut(const std::string& tag);
};

}  // namespace GameCore::UI
