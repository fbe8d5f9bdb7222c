/*
 * Sends the bot one loud attention at the position of the bound transform.
 */
#include "DefaultPlayables/BotTrack/BotAttentionControlBehaviour.h"

#include "DefaultPlayables/BotTrack/BotClipBot.h"
#include "GameCore/Bot/Attention.h"

namespace BotTrack {

ENGINE_PLAYABLE(BotAttentionControlBehaviour, "BotTrack.Attention");

void BotAttentionControlBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object* playerData) {
    auto* at = dynamic_cast<Engine::Transform*>(playerData);
    if (!Engine::Alive(at) || !_firstFrameHappened) return;
    _transform.Reset(at);
    Character::Bot* b = BotFor(bot);
    if (!b) return;
    GameCore::Attention attention(at->position());
    attention.Loud = true;
    b->OnAttention(attention);
    // Here true means still to be sent. It is cleared only after the call, so a frame without a
    // transform or bot leaves the attention for a later one.
    _firstFrameHappened = false;
}

}  // namespace BotTrack
