/*
 * Turns player movement and door changes into creak sounds and, on a lucky roll, attention calls
 * at the place of the noise. Start loads the chances and subscribes to two events: areas report a
 * player inside them, doors report a change of state. Floor creaks pass through a timer or
 * distance gate and then two rolls, while plain step sounds use a distance counter of their own.
 * Each subscription has its own flag, so TurnOff can end the floor part alone and OnDestroy can
 * clean up whatever remains.
 */
#include "GameCore/Crunch/CrunchController.h"

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/Crunch/CrunchTriggerArea.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(CrunchController, "GameCore.CrunchController").Base("Engine.Behaviour");

using Door = InteractiveObject::Door::InteractiveBaseDoor;

void CrunchController::Fields(Engine::FieldVisitor& f) {
    f("_checkFrequency", _checkFrequency);
    f("_isDistanceChecking", _isDistanceChecking);
    f("_checkDistanceInterval", _checkDistanceInterval);
    f("_chanceStand", _chanceStand);
    f("_chanceCroach", _chanceCroach);
    f("_chanceDoor", _chanceDoor);
    f("_chanceAttention", _chanceAttention);
    f("_soundPlayInterval", _soundPlayInterval);
    f("_crunchStepsInterval", _crunchStepsInterval);
}

void CrunchController::Init() {
    DifficultyController* controller = DifficultyController::Instance();
    DifficultyData* data = controller ? controller->GetCurrentDifficultyData() : nullptr;
    // Without difficulty data the chances keep their authored or default values.
    if (!data) return;
    _chanceStand = data->difficulty.gameConfig.FloorCreakChanceStand;
    _chanceCroach = data->difficulty.gameConfig.FloorCreakChanceSitting;
    _chanceDoor = data->difficulty.gameConfig.DoorCreakChance;
    _chanceAttention = data->difficulty.botConfig.CheckCreakChance;
}

void CrunchController::Start() {
    Init();
    CrunchTriggerArea::OnSomeoneInArea.Subscribe(
        Action<Amble::Player*, CrunchTriggerArea*>(this, &CrunchController::SomeoneInCrunchArea));
    areasSubscribed_ = true;
    if (GameManager* gm = GameManager::Instance()) gm->crunchController.Reset(this);
    // Comes after the chances and the GameManager link are set, because MarkLoaded runs waiting
    // actions at once and they may use either.
    GameLoadManager::MarkLoaded(GameLoadManager::GameElements::CrunchController);
    GameEventManager::OnDoorStateChanged.Subscribe(Action<Door*, bool>(this, &CrunchController::OnDoorStateChanged));
    doorsSubscribed_ = true;
}

void CrunchController::TurnOff() {
    // The flag makes a second call do nothing, as when OnDestroy follows an earlier TurnOff.
    if (!areasSubscribed_) return;
    CrunchTriggerArea::OnSomeoneInArea.UnSubscribe(
        Action<Amble::Player*, CrunchTriggerArea*>(this, &CrunchController::SomeoneInCrunchArea));
    areasSubscribed_ = false;
}

void CrunchController::OnDestroy() {
    TurnOff();
    if (doorsSubscribed_)
        GameEventManager::OnDoorStateChanged.UnSubscribe(
            Action<Door*, bool>(this, &CrunchController::OnDoorStateChanged));
    doorsSubscribed_ = false;
}

float CrunchController::StepTime() const { return Engine::Time::fixedDeltaTime(); }

bool CrunchController::IsTimeToCheck() {
    _checkTimer -= StepTime();
    if (_checkTimer >= 0) return false;
    // Adding the period, not resetting to it, carries the overshoot into the next check. At
    // frequency 10 with 0.02 second steps, a timer of -0.02 becomes 0.08 and passes again about
    // five calls later. A frequency of 0 or less adds nothing, so calls go on passing.
    _checkTimer += _checkFrequency > 0 ? 1.0f / _checkFrequency : 0.0f;
    return true;
}

bool CrunchController::IsDistanceToCheck(Amble::Player* player) {
    // Counts down by planar distance covered. At speed 2 with 0.02 second steps each call takes
    // 0.04, so an interval of 0.1 passes every two or three calls.
    _crunchDistane -= player->PlanarVelocity().magnitude() * StepTime();
    if (_crunchDistane >= 0) return false;
    _crunchDistane += _checkDistanceInterval;
    return true;
}

void CrunchController::MakeCrunchSteps(Amble::Player* player, CrunchTriggerArea* area) {
    // Separate from _crunchDistane, so step sounds and creak checks do not use up each other's
    // distance.
    _crunchStepsDistane -= player->PlanarVelocity().magnitude() * StepTime();
    if (_crunchStepsDistane >= 0) return;
    AudioManager::Play(PlaySettings(area->soundTag, SoundCategory::Environment));
    _crunchStepsDistane += _crunchStepsInterval;
}

void CrunchController::SomeoneInCrunchArea(Amble::Player* player, CrunchTriggerArea* area) {
    if (!player || !area) return;
    // Without movement input, or with the sneakers buff, nothing below runs: no counter moves and
    // even the step sounds stay silent.
    if (InputManager::MovementInput().magnitude() == 0 || BuffsGameController::Contains(BuffId::Sneakers)) return;
    if (area->triggerEnemy) {
        bool check = _isDistanceChecking ? IsDistanceToCheck(player) : IsTimeToCheck();
        if (check) {
            int chance = player->IsCrouching() ? _chanceCroach : _chanceStand;
            // The roll must be below the chance, so 0 never creaks. The second roll picks the
            // critical sound: with chances of 50 and 80, about 40 checks in 100 raise attention
            // and 10 only creak.
            if (Engine::Random::Range(0, 100) < chance) {
                PlaySettings sound;
                sound.Category = SoundCategory::Environment;
                sound.intervalSame = _soundPlayInterval;
                if (Engine::Random::Range(0, 100) < _chanceAttention) {
                    GameEventManager::OnAttention.Invoke(Attention(player->transform()->position()));
                    sound.Id = area->soundTagCrit;
                } else {
                    sound.Id = area->soundTag;
                }
                AudioManager::Play(sound);
            }
        }
    }
    // Independent of triggerEnemy and of the rolls, so an area can sound without ever luring the
    // bot.
    if (area->playSoundAlways) MakeCrunchSteps(player, area);
}

void CrunchController::OnDoorStateChanged(Door* door, bool open) {
    if (!door) return;
    // The mark covers one change only: it is used up here, and the next change creaks as the
    // player's unless it is set again.
    if (door->IsOpenedWithBot) {
        door->IsOpenedWithBot = false;
        return;
    }
    if (Engine::Random::Range(0, 100) >= _chanceDoor) return;
    const auto& points = door->AnimStngs().EnterPointList;
    // Entry point 0 serves an opening door and point 1 a closing one.
    size_t index = open ? 0 : 1;
    // A door without its entry points creaks where it stands.
    Engine::Vector3 at = door->transform()->position();
    if (index < points.size())
        if (Engine::Transform* p = points[index].get()) at = p->position();
    GameEventManager::OnAttention.Invoke(Attention(at));
    PlaySettings sound("floorCrunchCrit", SoundCategory::Environment);
    sound.synchSame = true;
    AudioManager::Play(sound);
}

}  // namespace GameCore
