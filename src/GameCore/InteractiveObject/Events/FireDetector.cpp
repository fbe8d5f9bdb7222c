/*
 * A tap runs Action, which checks for the lighter buff and for a bot already running away,
 * answering either obstacle with a message. Otherwise it starts AlarmProcess, a routine that plays
 * the sounds, changes the bot's state and switches the animator flag over time. RunAwaySeconds
 * supplies the length of the bot's absence.
 */
#include "GameCore/InteractiveObject/Events/FireDetector.h"

#include <memory>

#include "Data/BuffsConfig.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/FSM/RunAwayFromHouse.h"
#include "GameCore/Buffs/BuffConfig_Lighter.h"
#include "GameCore/Buffs/BuffInfo.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(FireDetector, "GameCore.InteractiveObject.FireDetector").Base("Engine.Behaviour");

namespace {
const std::string kComment = "Interaction.Comment.FireDetector.";
}

void FireDetector::Fields(Engine::FieldVisitor& f) {
    f("CanClickOnObj", canClickOnObj);
    f("alarmTime", alarmTime);
}

// Starts from the default time of BuffConfig_Lighter and replaces it only when the reference, the
// config, the buff entry and the cast all succeed. A configured time of 5 gives 300 seconds.
float FireDetector::RunAwaySeconds() {
    float minutes = BuffConfig_Lighter{}.time;
    if (GameReference* ref = GameReference::Inst(); ref && ref->buffsConfig)
        if (const BuffInfo* info = ref->buffsConfig->GetInfo(BuffId::Lighter))
            if (auto lighter = std::dynamic_pointer_cast<BuffConfig_Lighter>(info->additionalConfig))
                minutes = lighter->time;
    return minutes * 60.0f;
}

void FireDetector::Action(Engine::GameObject*) {
    if (!BuffsGameController::Contains(BuffId::Lighter)) {
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Get(kComment + "NoLighter"));
        return;
    }
    Character::Bot* bot = BotStatus::Bot();
    // Without a bot this test is skipped and the alarm may still start. IsFar only picks which
    // message is shown.
    if (bot && dynamic_cast<FMS::RunAwayFromHouse*>(bot->CurrentState())) {
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Get(kComment + (bot->IsFar ? "BotIsFar" : "BotIsRunning")));
        return;
    }
    StartRoutine(AlarmProcess());
}

Engine::Routine FireDetector::AlarmProcess() {
    AudioManager::Play(PlaySettings("playerOnUseLighter", SoundCategory::Player));
    co_await Engine::WaitForSeconds{1.25f};
    AudioManager::Play(PlaySettings("playerAfterUseLighter", SoundCategory::Player));
    PlaySettings alarm("fireAlarm", SoundCategory::Interactive);
    alarm.loop = true;
    alarm.synchSame = true;
    // The looped sound gets the same length as the animation wait below.
    alarm.duration = alarmTime;
    AudioManager::Play(alarm);
    // Without a bot in the scene the alarm only sounds.
    Character::Bot* bot = BotStatus::Bot();
    // The bot is looked up after the 1.25 second wait because its state may have changed since
    // Action tested it. A pursuing bot ends the routine here, with the alarm already sounding but
    // the animator flag untouched.
    if (!bot || dynamic_cast<FMS::Pursuit*>(bot->CurrentState())) co_return;
    bot->ChangeState(std::make_shared<FMS::RunAwayFromHouse>(RunAwaySeconds()), false);
    auto* animator = GetComponent<Engine::Animator>();
    if (animator) animator->SetBool("isAlarm", true);
    co_await Engine::WaitForSeconds{alarmTime};
    // Fetched again because the component may have gone during the wait; the earlier pointer must
    // not be reused.
    animator = GetComponent<Engine::Animator>();
    if (animator) animator->SetBool("isAlarm", false);
}

}  // namespace GameCore::InteractiveObject
