/*
 * Registers the touch area as a simple element that receives pointer-down events and leaves their
 * data untouched.
 */
#include "UI/InGame/InGameInteractionRaycast.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameInteractionRaycast, "GameCore.UI.InGame.InGameInteractionRaycast")
    .Base("GameCore.UI.Core.UISimpleElement");

void InGameInteractionRaycast::OnPointerDown(Engine::PointerEventData&) {}

}  // namespace GameCore::UI::InGame
