#pragma once
// The change-state clip ("BotTrack.ChangeState"): once per playback, a new state of the class
// "FMS." + the name of _targetState handed to the bot (no reset); a value without a state class
// (Fight) changes nothing. It waits while the match has no bot.
#include "DefaultPlayables/BotTrack/BotState.h"
#include "GameCore/Bot/Bot.h"
#include "engine/core/Ref.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace BotTrack {

class BotStateControlBehaviour : public Engine::PlayableBehaviour {
public:
    BotState _targetState = BotState::Patrol;
    Engine::Ref<Character::Bot> bot;
    bool firstFrameHappened = false;

    void Fields(Engine::FieldVisitor& f) override { f("_targetState", _targetState); }
    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace BotTrack
