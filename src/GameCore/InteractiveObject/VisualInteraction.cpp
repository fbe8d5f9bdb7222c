/*
 * Fans a tap or a click permission out to the interactive components on the same object. Start
 * gathers them into Obj; until then UseAction and SetCanClick do nothing. Entries are raw
 * pointers, so both methods pass each one through Live first.
 */
#include "GameCore/InteractiveObject/VisualInteraction.h"

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(VisualInteraction, "GameCore.InteractiveObject.VisualInteraction").Base("Engine.Behaviour");

namespace {
// A null pointer fails; an implementation that is not an Engine::Object has no liveness to ask
// about and passes.
bool Live(IInteractiveObject* o) {
    auto* obj = dynamic_cast<Engine::Object*>(o);
    return o && (!obj || obj->IsAlive());
}
}  // namespace

void VisualInteraction::Fields(Engine::FieldVisitor& f) {
    f("Name", Name);
    f("IconType", IconType);
}

void VisualInteraction::Start() {
    Obj = std::make_shared<std::vector<IInteractiveObject*>>(GetComponents<IInteractiveObject>());
}

std::string VisualInteraction::LocalizedName() const { return LexiLoc::Localized(Name); }

void VisualInteraction::UseAction() {
    for (size_t i = 0; Obj && i < Obj->size(); ++i) {
        IInteractiveObject* o = (*Obj)[i];
        if (Live(o)) o->Action(nullptr);
    }
}

void VisualInteraction::SetCanClick(bool value) {
    if (!Obj) return;
    // This copy keeps the list alive during the loop, even if a listener replaces Obj.
    auto list = Obj;
    for (IInteractiveObject* o : *list)
        if (Live(o))
            if (BoolCellContainer* c = o->CanClickOnObj(); c && c->IsAlive()) c->SetValue(value);
}

void VisualInteraction::SetValue(const VisualObjectInformation& info) {
    Name = info.Name;
    IconType = info.IconType;
}

}  // namespace GameCore::InteractiveObject
