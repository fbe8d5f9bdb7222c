/*
 * Registers the component as an engine Behaviour and hands its canClick field to the field visitor
 * under that name.
 */
#include "Tutorial/TutorialHideObject.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(TutorialHideObject, "Tutorial.TutorialHideObject").Base("Engine.Behaviour");

void TutorialHideObject::Fields(Engine::FieldVisitor& f) { f("canClick", canClick); }

}  // namespace Tutorial
