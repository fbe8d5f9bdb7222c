#pragma once
// A screen element that opens and closes through the tween on its object: opening shows the
// object and plays the tween forward from where it stands; closing plays it backward and hides
// the object at the end. Each completion action runs once and is then cleared.
#include "GameCore/Events/GameEvent.h"
#include "UI/Core/IUIElement.h"
#include "engine/core/Component.h"

namespace Lumo {
class LumoTweener;
}

namespace GameCore::UI::Core {

class UIAnimatedElement : public Engine::Behaviour, public IUIElement {
public:
    void Open() final;
    void Close() final;

    Action<> onOpenedComplitely;
    Action<> onClosedComplitely;

private:
    Lumo::LumoTweener* Tweener() const;
};

}  // namespace GameCore::UI::Core
