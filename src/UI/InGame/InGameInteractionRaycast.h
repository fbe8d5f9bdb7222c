#pragma once
// A full-screen touch area of the in-game screen: a touch casts a ray from the main camera
// through the touch point, and the priority interactive object on it is used at once (no
// pre-interaction check), after GameEventManager::OnActionCamera.
// What exists now: the declaration; the behaviour comes with the in-game screen.
#include "UI/Core/UISimpleElement.h"
#include "engine/ui/EventInterfaces.h"

namespace GameCore::UI::InGame {

class InGameInteractionRaycast : public Core::UISimpleElement, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace GameCore::UI::InGame
