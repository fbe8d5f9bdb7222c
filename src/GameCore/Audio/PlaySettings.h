#pragma once
// A request to play a configured sound: which one, where, how loud and under which repeat
// rules. Callers build one per call or keep an authored one.
#include <string>
#include <utility>

#include "GameCore/Audio/SoundCategory.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct PlaySettings {
    PlaySettings() = default;
    PlaySettings(std::string id, SoundCategory category) : Id(std::move(id)), Category(category) {}

    std::string Id;
    // The object the sound is attached to and follows; none: the audio manager's own object.
    Engine::Ref<Engine::Transform> initiator;
    // Refuse while a sound of the same family plays (see AudioManager::IsSameFamily).
    bool synchSame = false;
    // Above 0: refuse while the same id plays and is less than this many seconds in.
    float intervalSame = 0;
    float delay = 0;  // seconds
    bool loop = false;
    // For a looping sound above 0: it stops by itself after this many scaled seconds.
    float duration = 0;
    float relVolume = 1;
    float relPitch = 1;
    float DDDLevel = 0;  // spatial blend: 0 flat, 1 fully positional
    // Distances 1000 and 1000 instead of the configuration's basic rolloff.
    bool dontUseBasicRolloff = false;
    // The name of the SoundZone object that gates this sound; empty for none.
    std::string soundZone;
    SoundCategory Category = SoundCategory::Player;

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore
