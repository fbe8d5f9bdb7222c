#pragma once
// The show-or-hide clip ("BotTrack.SetActive"): once per playback, the bot's object shown or
// hidden by _isActive; it waits while the match has no bot.
#include "GameCore/Bot/Bot.h"
#include "engine/core/Ref.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace BotTrack {

class BotSetActiveControlBehaviour : public Engine::PlayableBehaviour {
public:
    bool _isActive = false;
    Engine::Ref<Character::Bot> bot;
    bool firstFrameHappened = false;

    void Fields(Engine::FieldVisitor& f) override { f("_isActive", _isActive); }
    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace BotTrack
