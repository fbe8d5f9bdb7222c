/*
 * Moves the bot once to the position of the bound transform.
 */
#include "DefaultPlayables/BotTrack/BotTeleportControlBehaviour.h"

#include "DefaultPlayables/BotTrack/BotClipBot.h"

namespace BotTrack {

ENGINE_PLAYABLE(BotTeleportControlBehaviour, "BotTrack.Teleport");

void BotTeleportControlBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object* playerData) {
    auto* at = dynamic_cast<Engine::Transform*>(playerData);
    if (!Engine::Alive(at) || !firstFrameHappened) return;
    _transform.Reset(at);
    Character::Bot* b = BotFor(bot);
    if (!b) return;
    b->Teleport(at->position());
    // The flag starts true and is cleared only here, so the early returns above leave the move for
    // a later frame.
    firstFrameHappened = false;
}

}  // namespace BotTrack
