/*
 * Ties an element's visibility to its tween and reports completion through one-shot actions.
 * Without a tween, Open and Close finish within the call itself, so a caller must set the
 * completion action beforehand.
 */
#include "UI/Core/UIAnimatedElement.h"

#include "GameCore/Tools/Log.h"
#include "LumoTweens/LumoTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::Core {

ENGINE_REGISTER(UIAnimatedElement, "GameCore.UI.Core.UIAnimatedElement").Base("Engine.Behaviour");

namespace {
void RunOnce(Action<>& action) {
    // The action is moved out and cleared before it runs, so it can install a successor without
    // having it wiped afterwards.
    Action<> run = std::move(action);
    action = Action<>();
    if (run) run();
}
}  // namespace

Lumo::LumoTweener* UIAnimatedElement::Tweener() const { return GetComponent<Lumo::LumoTweener>(); }

void UIAnimatedElement::Open() {
    gameObject()->SetActive(true);
    Lumo::LumoTweener* tween = Tweener();
    if (!tween) {
        RunOnce(onOpenedComplitely);
        return;
    }
    tween->Play(false, 0);
    // Drops the listener left by an interrupted Close, which would otherwise hide the object when
    // the opening ends.
    tween->OnFinish().RemoveAllListeners();
    tween->OnFinish().AddListener([this](int) { RunOnce(onOpenedComplitely); });
}

void UIAnimatedElement::Close() {
    Lumo::LumoTweener* tween = Tweener();
    auto finish = [this] {
        gameObject()->SetActive(false);
        Log::Write("onClosedComplitely invoked");
        RunOnce(onClosedComplitely);
    };
    if (!tween) {
        finish();
        return;
    }
    tween->PlayReverse(false, 0);
    tween->OnFinish().RemoveAllListeners();
    tween->OnFinish().AddListener([finish](int) { finish(); });
}

}  // namespace GameCore::UI::Core
