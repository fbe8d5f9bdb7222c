/*
 * Builds a bot state from its class name and hands it to the bot once.
 */
#include "DefaultPlayables/BotTrack/BotStateControlBehaviour.h"

#include "DefaultPlayables/BotTrack/BotClipBot.h"
#include "GameCore/Bot/FSM/IState.h"

namespace BotTrack {

ENGINE_PLAYABLE(BotStateControlBehaviour, "BotTrack.ChangeState");

void BotStateControlBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object*) {
    if (firstFrameHappened) return;
    Character::Bot* b = BotFor(bot);
    if (!b) return;
    // Set before the state is created, so a name without a class is not tried again each frame.
    firstFrameHappened = true;
    if (FMS::StatePtr state = FMS::CreateState("FMS." + BotStateName(_targetState))) b->ChangeState(state, false);
}

}  // namespace BotTrack
