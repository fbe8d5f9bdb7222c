/*
 * Passes fade requests from static callers to the enabled component. Both SetBlackOut overloads
 * end in OnShowBlackOut, to which OnEnable ties Set until OnDisable. Set runs the request's
 * callbacks directly, without a timer or coroutine, so the delay, times, colour and order have no
 * effect here.
 */
#include "UI/BlackOut/UIBlackOut.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI {

ENGINE_REGISTER(UIBlackOut, "GameCore.UI.UIBlackOut").Base("Engine.Behaviour");

void UIBlackOut::SetBlackOut(const UIBlackOutSettings& settings) {
    // A dropped request takes its callbacks with it: a flow waiting for OnClosed does not go on.
    if (OnShowBlackOut.GetInvocationList().empty()) return;
    OnShowBlackOut.Invoke(settings);
}

void UIBlackOut::SetBlackOut(float delay, float timeOpen, float timePause, float timeToClose, Engine::Color toColor,
                             int order, Action<> onOpened, Action<> onEndPause, Action<> onClosed) {
    UIBlackOutSettings s;
    s.Delay = delay;
    s.TimeOpen = timeOpen;
    s.TimePause = timePause;
    s.TimeClose = timeToClose;
    s.ToColor = toColor;
    s.Order = order;
    // The callbacks are by-value parameters, so they can be moved into the request.
    s.OnOpened = std::move(onOpened);
    s.OnEndPause = std::move(onEndPause);
    s.OnClosed = std::move(onClosed);
    SetBlackOut(s);
}

bool UIBlackOut::TimeIsZero(const UIBlackOutSettings& s) {
    // Delay is not looked at: a request with Delay 2 and these three at 0 still counts as zero.
    return s.TimeOpen == 0 && s.TimePause == 0 && s.TimeClose == 0;
}

void UIBlackOut::OnEnable() {
    OnShowBlackOut.Subscribe(Action<UIBlackOutSettings>(this, &UIBlackOut::Set));
    OnForceStopBlackOut.Subscribe(Action<std::string>(this, &UIBlackOut::ForceStopBlackOut));
}

void UIBlackOut::OnDisable() {
    OnShowBlackOut.UnSubscribe(Action<UIBlackOutSettings>(this, &UIBlackOut::Set));
    OnForceStopBlackOut.UnSubscribe(Action<std::string>(this, &UIBlackOut::ForceStopBlackOut));
}

void UIBlackOut::Set(const UIBlackOutSettings& settings) {
    // Every request is answered as one with all times 0.
    if (settings.OnOpened) settings.OnOpened();
    // An empty callback is skipped without holding back the ones after it.
    if (settings.OnEndPause) settings.OnEndPause();
    if (settings.OnClosed) settings.OnClosed();
}

void UIBlackOut::ForceStopBlackOut(const std::string&) {
    // The stand-in never holds a running fade.
}

}  // namespace GameCore::UI
