/*
 * Gives a whole list of objects the same active state, once, at Start.
 */
#include "GameCore/Tools/ShowOnPlay.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(ShowOnPlay, "GameCore.ShowOnPlay").Base("Engine.Behaviour");

void ShowOnPlay::Fields(Engine::FieldVisitor& f) {
    f("Show", Show);
    f("objects", objects);
}

void ShowOnPlay::Start() {
    // A reference that no longer yields an object is skipped, so the others still get their state.
    for (auto& o : objects)
        if (Engine::GameObject* go = o.get()) go->SetActive(Show);
}

}  // namespace GameCore
