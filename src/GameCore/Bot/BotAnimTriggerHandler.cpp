/*
 * Registers the animation event's receiver by name, so the event finds its empty handler.
 */
#include "GameCore/Bot/BotAnimTriggerHandler.h"

#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(BotAnimTriggerHandler, "Character.BotAnimTriggerHandler")
    .Base("Engine.Behaviour")
    .Op("OnKillingFatalFrame", &BotAnimTriggerHandler::OnKillingFatalFrame);

}  // namespace Character
