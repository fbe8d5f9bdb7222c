/*
 * Raises PlayerOpenTable on the first Action and ignores later ones, whichever desk they come
 * from, since the flag is static and shared by every instance.
 */
#include "Tutorial/TutorialOpenTable.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Tools/Log.h"
#include "Tutorial/TutorialEvent.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(TutorialOpenTable, "Tutorial.TutorialOpenTable").Base("Engine.Behaviour");

void TutorialOpenTable::Fields(Engine::FieldVisitor& f) { f("canClick", canClick); }

void TutorialOpenTable::Action(Engine::GameObject*) {
    if (isTableOpen) return;
    TutorialEvent::PlayerOpenTable.Invoke();
    GameCore::Log::Error("table is Open");
    // Set after the event, so its handlers still read false.
    isTableOpen = true;
}

}  // namespace Tutorial
