/*
 * Sends the authored message to the UI through one of two events, chosen by canShowItemMessage.
 * itemType goes out only with the item event; the plain event carries text that LexiLoc has
 * already looked up from the key.
 */
#include "GameCore/InteractiveObject/MessageObject.h"

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(MessageObject, "GameCore.InteractiveObject.MessageObject").Base("Engine.Behaviour");

void MessageObject::Fields(Engine::FieldVisitor& f) {
    f("_canClick", _canClick);
    f("_message", _message);
    f("itemType", itemType);
    f("canShowItemMessage", canShowItemMessage);
}

void MessageObject::Action(Engine::GameObject*) {
    if (canShowItemMessage) UIEventManager::OnInGameItemMessage.Invoke(_message, itemType);
    else UIEventManager::OnIngameMessage.Invoke(LexiLoc::Get(_message));
}

}  // namespace GameCore::InteractiveObject
