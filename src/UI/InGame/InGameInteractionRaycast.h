#pragma once
// The full-screen touch area of the in-game screen, as scenes and callers name it; it has no
// behaviour.
#include "UI/Core/UISimpleElement.h"
#include "engine/ui/EventInterfaces.h"

namespace GameCore::UI::InGame {

class InGameInteractionRaycast : public Core::UISimpleElement, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace GameCore::UI::InGame
