#pragma once
// The teleport clip ("BotTrack.Teleport"): once per playback, the bot moved to the track's bound
// transform; without a binding or a bot it waits for a later frame of the clip.
#include "GameCore/Bot/Bot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace BotTrack {

class BotTeleportControlBehaviour : public Engine::PlayableBehaviour {
public:
    bool firstFrameHappened = true;  // true: not yet done
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Character::Bot> bot;

    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace BotTrack
