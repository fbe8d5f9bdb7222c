/*
 * Registers the component by name; its hit event is static and needs no instance.
 */
#include "UI/InGame/CaughtBloodSplashes.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(CaughtBloodSplashes, "GameCore.UI.InGame.CaughtBloodSplashes").Base("Engine.Behaviour");

}  // namespace GameCore::UI::InGame
