#pragma once
// A trigger volume that lets the sound started for it (PlaySettings::soundZone naming this
// object) be heard only while the player is inside: the sound's zone factor glides to 1 when
// the player enters and to 0 when the player leaves. One sound at a time: the last started.
#include "GameCore/Audio/AudioSourceItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameCore {

class SoundZone : public Engine::Behaviour {
public:
    static constexpr float kFadeSpeed = 2.0f;  // zone factor per second

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    bool PlayerInside() const { return _playerInside; }
    AudioSourceItem* ControlledSource() const { return _controlledSource.get(); }

    bool _playerInside = false;
    Engine::Ref<AudioSourceItem> _controlledSource;

private:
    void OnPlay(AudioSourceItem* item);
};

}  // namespace GameCore
