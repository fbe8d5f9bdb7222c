/*
 * Shows or hides the bot's object once, on the first frame that finds a bot.
 */
#include "DefaultPlayables/BotTrack/BotSetActiveControlBehaviour.h"

#include "DefaultPlayables/BotTrack/BotClipBot.h"
#include "Tidepool/ReactiveUI.h"

namespace BotTrack {

ENGINE_PLAYABLE(BotSetActiveControlBehaviour, "BotTrack.SetActive");

void BotSetActiveControlBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object*) {
    if (firstFrameHappened) return;
    Character::Bot* b = BotFor(bot);
    if (!b) return;
    Tidepool::ReactiveUI::SetActiveSafe(b->gameObject(), _isActive);
    // Set only after the change, so frames without a bot do not use up the one try.
    firstFrameHappened = true;
}

}  // namespace BotTrack
