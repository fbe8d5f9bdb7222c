/*
 * Attaches the note to its door and, at each player spawn, activates the tail of the stages list
 * from index ReplayTries to the end. Nothing here deactivates a stage, so those already shown stay
 * shown.
 */
#include "GameCore/InteractiveObject/Events/DeathNote.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(DeathNote, "GameCore.InteractiveObject.DeathNote").Base("Engine.Behaviour");

void DeathNote::Fields(Engine::FieldVisitor& f) {
    f("parentDoor", parentDoor);
    f("stages", stages);
}

void DeathNote::Start() {
    if (parentDoor) transform()->SetParent(parentDoor.get(), true);
    GameEventManager::OnPlayerSpawn.Subscribe(Action<>(this, &DeathNote::OnPlayerSpawn));
    subscribed_ = true;
}

void DeathNote::OnDestroy() {
    if (subscribed_) GameEventManager::OnPlayerSpawn.UnSubscribe(Action<>(this, &DeathNote::OnPlayerSpawn));
    subscribed_ = false;
}

void DeathNote::OnPlayerSpawn() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Clamped so that the index cannot go below 0. With 4 stages, ReplayTries 3 shows index 3, 2
    // shows 3 and 2, and 4 or more shows none.
    const int from = manager->ReplayTries < 0 ? 0 : manager->ReplayTries;
    for (int i = static_cast<int>(stages.size()) - 1; i >= from; --i)
        Tidepool::ReactiveUI::SetActiveSafe(stages[static_cast<size_t>(i)], true);
}

}  // namespace GameCore::InteractiveObject
