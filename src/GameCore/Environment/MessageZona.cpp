/*
 * Registers the zone marker and exposes its _itemType as a data field, the one value it carries.
 */
#include "GameCore/Environment/MessageZona.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Environment {

ENGINE_REGISTER(MessageZona, "GameCore.Environment.MessageZona").Base("Engine.Behaviour");

void MessageZona::Fields(Engine::FieldVisitor& f) { f("_itemType", _itemType); }

}  // namespace GameCore::Environment
