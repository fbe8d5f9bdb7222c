/*
 * Puts itself in place of an object's tap targets by swapping the list in its VisualInteraction
 * for one holding only this stub, and gives the old list back when destroyed.
 */
#include "GameCore/InteractiveObject/InteractiveStub.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractiveStub, "GameCore.InteractiveObject.InteractiveStub").Base("Engine.Behaviour");

void InteractiveStub::Start() {
    canClickOnObj_.Reset(gameObject()->AddComponent<BoolCellContainer>());
    interaction.Reset(GetComponent<VisualInteraction>());
    if (!interaction) return;
    // Saved before the next line overwrites it, since OnDestroy restores from this copy.
    targetObjects = interaction->Obj;
    interaction->Obj = std::make_shared<std::vector<IInteractiveObject*>>(std::vector<IInteractiveObject*>{this});
}

void InteractiveStub::OnDestroy() {
    if (interaction) interaction->Obj = targetObjects;
    if (canClickOnObj_) Engine::Object::Destroy(canClickOnObj_.get());
    targetObjects.reset();
}

}  // namespace GameCore::InteractiveObject
