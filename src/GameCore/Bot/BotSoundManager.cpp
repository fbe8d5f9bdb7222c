/*
 * Turns bot events into voice lines. A state change picks the entry for the new state, plays one
 * line from it and starts the InState routine, which goes on speaking until a later state change
 * or OnDisable stops it. The ring, the leaving and the door have handlers of their own. Every line
 * goes through PlaySound, which applies the common checks and remembers the id that
 * DisableLastSound later stops.
 */
#include "GameCore/Bot/BotSoundManager.h"

#include <algorithm>
#include <cmath>

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Character {

ENGINE_REGISTER(BotSoundManager, "Character.BotSoundManager").Base("Engine.Behaviour");

using Self = BotSoundManager;

void BotSoundManager::Fields(Engine::FieldVisitor& f) {
    f("config", config);
    f("minSoundDistance", minSoundDistance);
    f("maxSoundDistance", maxSoundDistance);
}

float BotSoundManager::Roll() {
    // The generator may return its upper end; the roll stays below 100.
    return std::min(Engine::Random::value() * 100.0f, std::nextafter(100.0f, 0.0f));
}

Bot* BotSoundManager::FindBot() { return GetComponentInParent<Bot>(); }

void BotSoundManager::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would make each event speak
    // twice.
    if (subscribed_) return;
    Bot::OnState.Subscribe(GameCore::Action<FMS::IState*, FMS::IState*>(this, &Self::OnBotChangeState));
    Bot::OnExitHomeEvent.Subscribe(GameCore::Action<>(this, &Self::OnBotExitHome));
    Bot::OnUseRingAction.Subscribe(GameCore::Action<>(this, &Self::OnUseRing));
    GameCore::BotDoorHelper::OnCloseDore.Subscribe(GameCore::Action<>(this, &Self::OnBotCloseDoor));
    GameCore::BotDistance::OnDistanceUpdated.Subscribe(GameCore::Action<float>(this, &Self::BotDistanceUpdated));
    subscribed_ = true;
}

void BotSoundManager::OnDisable() {
    if (subscribed_) {
        Bot::OnState.UnSubscribe(GameCore::Action<FMS::IState*, FMS::IState*>(this, &Self::OnBotChangeState));
        Bot::OnExitHomeEvent.UnSubscribe(GameCore::Action<>(this, &Self::OnBotExitHome));
        Bot::OnUseRingAction.UnSubscribe(GameCore::Action<>(this, &Self::OnUseRing));
        GameCore::BotDoorHelper::OnCloseDore.UnSubscribe(GameCore::Action<>(this, &Self::OnBotCloseDoor));
        GameCore::BotDistance::OnDistanceUpdated.UnSubscribe(GameCore::Action<float>(this, &Self::BotDistanceUpdated));
        subscribed_ = false;
    }
    // The routine is ended along with the subscriptions, so a disabled manager starts no further
    // lines.
    StopAllRoutines();
    routine = {};
}

// Without a current entry nothing is ignored, so the first state always gets through.
bool BotSoundManager::CheckIgnoreStates(const FSM::BotStateSoundSettings* settings, FMS::StateEnum kind) {
    return settings && settings->Ignores(kind);
}

void BotSoundManager::OnBotChangeState(FMS::IState*, FMS::IState* newState) {
    if (!newState) return;
    FMS::StateEnum kind = newState->State();
    // Asked of the entry still in force, before anything is touched: an ignored state leaves both
    // currentSetting and the running routine as they were.
    if (CheckIgnoreStates(currentSetting, kind)) return;
    StopAllRoutines();
    routine = {};
    currentSetting = config ? config->GetSettings(kind) : nullptr;
    if (!currentSetting) return;
    const FSM::BotStateSound* line = FSM::BotStateSoundSettings::Select(currentSetting->botStateSounds, Roll());
    // When the roll selects no entry line, the in-state routine is not started either, and the
    // state stays silent.
    if (!line) return;
    PlaySound(line->Id, false, 0);
    // An entry without in-state lines would only roll for nothing.
    if (!currentSetting->botInStateSounds.empty()) routine = StartRoutine(InState(alive_, this, config, currentSetting));
}

// Static, with a weak pointer to the manager's alive_: after each wait self is checked before
// manager is used, since the manager may have been destroyed meanwhile. The settings pointer stays
// valid because owner shares the configuration.
Engine::Routine BotSoundManager::InState(std::weak_ptr<int> self, BotSoundManager* manager,
                                         std::shared_ptr<FSM::BotStateSoundConfig> owner,
                                         const FSM::BotStateSoundSettings* settings) {
    (void)owner;  // the routine's frame keeps it
    while (true) {
        co_await Engine::WaitForSeconds(Engine::Random::Range(settings->minInterval, settings->maxInterval));
        if (self.expired()) co_return;
        // One roll serves the whole round, so every line whose chance selects it is played in
        // turn, with soundDelay after each.
        float roll = Roll();
        for (const auto& line : settings->botInStateSounds) {
            if (!line.Chance.Selects(roll)) continue;
            manager->PlaySound(line.Id, false, 0);
            co_await Engine::WaitForSeconds(settings->soundDelay);
            if (self.expired()) co_return;
        }
        // A configuration without pauses must still give the frame back.
        if (settings->maxInterval <= 0 && settings->soundDelay <= 0) co_await Engine::WaitForNextFrame{};
        if (self.expired()) co_return;
    }
}

void BotSoundManager::PlaySound(const std::string& soundId, bool, float delay) {
    if (soundId.empty()) return;
    Bot* bot = FindBot();
    Amble::Player* player = bot ? bot->Player() : nullptr;
    if (player && player->IsSwimming()) return;
    // Set only past the checks above, so a refused line leaves the id of the one before it.
    lastSoundId = soundId;
    GameCore::PlaySettings s(soundId, GameCore::SoundCategory::Bot);
    s.synchSame = true;
    s.DDDLevel = 1;
    s.initiator.Reset(transform());
    s.dontUseBasicRolloff = true;
    float botY = bot ? bot->Position().y : transform()->position().y;
    // A height difference of 1.9 is the same floor and full volume; exactly 2 is already another
    // floor and half volume. Without a player the volume is full.
    bool sameFloor = !player || std::fabs(player->transform()->position().y - botY) < kOtherFloorHeight;
    s.relVolume = sameFloor ? 1.0f : kOtherFloorVolume;
    s.delay = delay;
    s.intervalSame = kSameInterval;
    GameCore::AudioManager::Play(s);
}

// The stop has to come first, because PlaySound overwrites lastSoundId with the cut-off's own id.
// The cut-off is delayed by the length of the fade, so it begins as the old line ends.
void BotSoundManager::DisableLastSound() {
    GameCore::AudioManager::Stop(GameCore::StopSettings(lastSoundId, kInterruptFade));
    PlaySound("botSoundInterruption", false, kInterruptFade);
}

void BotSoundManager::OnUseRing() {
    DisableLastSound();
    // The cut-off starts at 0.15 seconds and this line at 0.6, which leaves the cut-off 0.45
    // seconds to itself.
    PlaySound("botOnUseRing", false, kRingDelay);
}

void BotSoundManager::OnBotExitHome() { PlaySound("botExitHome", false, 0); }

// Borrows the CloseDoor entry for a single line without making it current, so the in-state lines
// of the present state carry on.
void BotSoundManager::OnBotCloseDoor() {
    if (CheckIgnoreStates(currentSetting, FMS::StateEnum::CloseDoor)) return;
    const FSM::BotStateSoundSettings* door = config ? config->GetSettings(FMS::StateEnum::CloseDoor) : nullptr;
    if (!door) return;
    if (const FSM::BotStateSound* line = FSM::BotStateSoundSettings::Select(door->botStateSounds, Roll()))
        PlaySound(line->Id, false, 0);
}

void BotSoundManager::BotDistanceUpdated(float distance) { currentBotDistance = distance; }

}  // namespace Character
