/*
 * Locks the player in a room for a fixed time while the bot is switched off, then frees both. A
 * true in activatorCell reaches ActiveTrap, which starts either the fire or TrapProcess, the
 * routine tracked by routine_. Spawn, match end and enabledCell feed the other paths: ResetTrap
 * arms the trap, DisableTrap(bool) cuts a run short, and DisableTrap() hides the activator.
 * Listeners and event subscriptions live from OnEnable to OnDisable.
 */
#include "GameCore/InteractiveObject/Trap/RedRoomTrap.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/StopSettings.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Events/InteractionEvent.h"
#include "GameCore/InteractiveObject/Trap/BonfireDeath.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(RedRoomTrap, "GameCore.InteractiveObject.RedRoomTrap").Base("Engine.Behaviour");

namespace {
constexpr const char* kAlarm = "redRoomAlarm";
}

void RedRoomTrap::Fields(Engine::FieldVisitor& f) {
    f("activatorGO", activatorGO);
    f("activatorCell", activatorCell);
    f("enabledCell", enabledCell);
    f("isLock", isLock);
    f("isOpen", isOpen);
    f("teleportPoint", teleportPoint);
    f("targetPosition", targetPosition);
    f("fireObject", fireObject);
}

void RedRoomTrap::OnEnable() {
    if (activatorCell)
        activatorListener_ = activatorCell->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &RedRoomTrap::ActiveTrap));
    if (enabledCell)
        enabledListener_ = enabledCell->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &RedRoomTrap::OnEnabledChanged));
    // The flag pairs each subscription with one removal, so a handler is not added twice.
    if (!subscribed_) {
        GameEventManager::OnPlayerSpawn.Subscribe(Action<>(this, &RedRoomTrap::ResetTrap));
        GameEventManager::onFinishGame.Subscribe(Action<bool>(this, &RedRoomTrap::OnFinishGame));
        subscribed_ = true;
    }
    // The fire starts hidden; the Ghost branch of ActiveTrap shows it.
    if (fireObject) Tidepool::ReactiveUI::SetActiveSafe(fireObject->gameObject(), false);
}

void RedRoomTrap::OnDisable() {
    // Only this trap's own listeners end: the cells belong to the room and serve others too.
    activatorListener_.Dispose();
    enabledListener_.Dispose();
    if (subscribed_) {
        GameEventManager::OnPlayerSpawn.UnSubscribe(Action<>(this, &RedRoomTrap::ResetTrap));
        GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &RedRoomTrap::OnFinishGame));
        subscribed_ = false;
    }
}

void RedRoomTrap::ActiveTrap(bool activatorState) {
    // The false written by ResetTrap also arrives here and is dropped, as is any press while
    // enabledCell is missing or false.
    if (!activatorState || !enabledCell || !enabledCell->Cell.value()) return;
    if (DifficultyController::CurrentType() == DifficultyType::Ghost) {
        if (!fireObject) return;
        // The fire was hidden in OnEnable, so it is activated before StartDeath starts a routine
        // on it.
        Tidepool::ReactiveUI::SetActiveSafe(fireObject->gameObject(), true);
        fireObject->StartDeath();
        return;
    }
    // One run at a time: a press during the locked time or the short tail after it is ignored.
    if (IsRunning()) return;
    routine_ = StartRoutine(TrapProcess());
}

// The door shuts at 0 s, the alarm is due at 2 s, the door opens at 10 s and the bot returns at
// 10.1 s. isPlayed turns false when the door opens, so it covers less than IsRunning does.
Engine::Routine RedRoomTrap::TrapProcess() {
    isPlayed = true;
    Tidepool::ReactiveUI::SetActiveSafe(activatorGO, false);
    ClouseDoor();
    PlaySound();
    BotStatus::SetActiveBot(false);
    co_await Engine::WaitForSeconds{kLockedTime};

    StopSound();
    OpenDoor();
    isPlayed = false;
    co_await Engine::WaitForSeconds{kReleaseDelay};

    BotStatus::SetActiveBot(true);
    // The bot is switched on before it is moved; without a teleport point it stays where it is.
    if (Character::Bot* bot = BotStatus::Bot(); bot && teleportPoint) bot->Teleport(teleportPoint->position());
    if (targetPosition) {
        Attention lure(targetPosition->position());
        // Marks the lure as quiet before it is sent to the OnAttention listeners.
        lure.Loud = false;
        GameEventManager::OnAttention.Invoke(lure);
    }
}

void RedRoomTrap::DisableTrap(bool) {
    // The whole run counts, the tail before the bot is let loose included: an end there would
    // otherwise free the bot after the match.
    if (!IsRunning()) return;
    // Stopping the routine comes first, so it can no longer reach its step that switches the bot
    // on.
    StopRoutine(routine_);
    routine_ = {};
    BotStatus::SetActiveBot(false);
    StopSound();
    isPlayed = false;
    OpenDoor();
}

// Only the change to false matters here; a change to true leaves the activator hidden until
// ResetTrap shows it at the next spawn.
void RedRoomTrap::OnEnabledChanged(bool value) {
    if (!value) DisableTrap();
}

void RedRoomTrap::DisableTrap() {
    // The InteractionEvent is optional: when this object has one, its Action runs with no
    // initiator.
    if (auto* events = GetComponent<InteractionEvent>()) events->Action(nullptr);
    Tidepool::ReactiveUI::SetActiveSafe(activatorGO, false);
}

void RedRoomTrap::ResetTrap() {
    if (!enabledCell || !enabledCell->Cell.value()) return;
    Tidepool::ReactiveUI::SetActiveSafe(activatorGO, true);
    // Cleared so that the next press is again a change from false to true, which the listener can
    // report.
    if (activatorCell) activatorCell->SetValue(false);
}

void RedRoomTrap::ClouseDoor() {
    if (isOpen) isOpen->SetValue(false);
    if (isLock) isLock->SetValue(true);
}

void RedRoomTrap::OpenDoor() {
    if (isOpen) isOpen->SetValue(true);
    if (isLock) isLock->SetValue(false);
}

void RedRoomTrap::PlaySound() {
    PlaySettings alarm(kAlarm, SoundCategory::Interactive);
    alarm.relVolume = 1;
    // The alarm loops, so it needs StopSound to end it; both calls find the sound by the same
    // kAlarm key.
    alarm.loop = true;
    alarm.delay = kAlarmDelay;
    AudioManager::Play(alarm);
}

void RedRoomTrap::StopSound() { AudioManager::Stop(StopSettings(kAlarm, kAlarmFade)); }

}  // namespace GameCore::InteractiveObject
