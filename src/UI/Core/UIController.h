#pragma once
// The interface of a scene. When created it registers the elements on the direct children of
// its top-most object, builds the table of screen states, hands the machine over both to
// UIManager and opens the start state. Disabled (also when its scene unloads) it closes the
// popups and opens None; destroyed it de-initialises the elements.
#include "UI/Core/ScreenStateEnum.h"
#include "engine/core/Component.h"

namespace GameCore::UI::Core {

class UIController : public Engine::Behaviour {
public:
    ScreenStateEnum startState = ScreenStateEnum::None;

    void Fields(Engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool built_ = false;
};

}  // namespace GameCore::UI::Core
