/*
 * Registers the component by name; Start and OnCrouch have empty bodies and change nothing.
 */
#include "UI/InGame/InitEventController.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI {

ENGINE_REGISTER(InitEventController, "GameCore.UI.InitEventController").Base("Engine.Behaviour");

void InitEventController::Start() {}
void InitEventController::OnCrouch(bool) {}

}  // namespace GameCore::UI
