/*
 * Runs the start room in three stages. OnEnable compares the stored score with fScores and either
 * switches the object off or subscribes ActiveTrigger to the spawn and tutorial-finished events.
 * ActiveTrigger then listens to the cell, and the first false it reports closes the area, raises
 * OnPlayerExitStartRoom and settles whether the bot is active.
 */
#include "GameCore/TriggerAreas/StartRoomTrigger.h"

#include "GameCore/Bot/BotStatus.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/User/SaveManager.h"
#include "Statistic/Statistic.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(StartRoomTrigger, "GameCore.StartRoomTrigger")
    .Base("Engine.Behaviour")
    .Op("ActiveTrigger", &StartRoomTrigger::ActiveTrigger)
    .Op("DisactiveTrigger", &StartRoomTrigger::DisactiveTrigger);

void StartRoomTrigger::Fields(Engine::FieldVisitor& f) {
    f("_triggerArea", _triggerArea);
    f("_triggerCell", _triggerCell);
    f("fScores", fScores);
    f("isDisable", isDisable);
}

int StartRoomTrigger::StarterScores() { return SaveManager::GetInt(kScoresKey, 0); }

void StartRoomTrigger::IncreaseStarterScores(int value) {
    const int score = StarterScores();
    // The limit is tested on the old score, so 2 plus a value of 5 is still stored as 7, and later
    // calls store nothing.
    if (score <= 2) SaveManager::SetInt(kScoresKey, score + value);
}

void StartRoomTrigger::OnEnable() {
    // With fScores 3, a score of 2 keeps the isDisable variant and a score of 3 keeps the other.
    const float score = static_cast<float>(StarterScores());
    // Each variant exists only on its side of the threshold.
    if ((isDisable && fScores <= score) || (!isDisable && fScores > score)) {
        gameObject()->SetActive(false);
        return;
    }
    GameEventManager::OnPlayerSpawn.Subscribe(Action<>(this, &StartRoomTrigger::ActiveTrigger));
    GameEventManager::onGameTutorialFinished.Subscribe(Action<>(this, &StartRoomTrigger::ActiveTrigger));
    subscribed_ = true;
}

void StartRoomTrigger::OnDisable() {
    if (!subscribed_) return;
    // These rebuilt Actions must name the same object and method as those in OnEnable to match
    // them.
    GameEventManager::OnPlayerSpawn.UnSubscribe(Action<>(this, &StartRoomTrigger::ActiveTrigger));
    GameEventManager::onGameTutorialFinished.UnSubscribe(Action<>(this, &StartRoomTrigger::ActiveTrigger));
    subscribed_ = false;
}

// Disabling alone leaves the cell listener attached, so it has to be dropped here before the
// object it calls is gone.
void StartRoomTrigger::OnDestroy() { disposable.Dispose(); }

void StartRoomTrigger::ActiveTrigger() {
    Tidepool::ReactiveUI::SetActiveSafe(_triggerArea.get(), true);
    BoolCellContainer* cell = _triggerCell.get();
    if (!cell) return;
    cell->Value = false;
    // Both events can activate the trigger, so an earlier listener is dropped first and one exit
    // is not handled twice.
    disposable.Dispose();
    disposable = cell->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &StartRoomTrigger::OnTriggerCell));
}

void StartRoomTrigger::DisactiveTrigger() {
    disposable.Dispose();
    Tidepool::ReactiveUI::SetActiveSafe(_triggerArea.get(), false);
}

void StartRoomTrigger::OnTriggerCell(bool inside) {
    if (inside) return;
    // Closed before the event is raised, so a handler that activates the trigger again is not
    // undone afterwards.
    DisactiveTrigger();
    GameEventManager::OnPlayerExitStartRoom.Invoke();
    BotStatus::SetActiveBot(DifficultyController::CurrentType() != DifficultyType::Ghost);
    if (isFirestSpawn) {
        isFirestSpawn = false;
        Analytics::Statistic::Send("af_exit_start_Room");
    }
}

}  // namespace GameCore
