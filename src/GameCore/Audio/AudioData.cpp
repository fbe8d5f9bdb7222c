/*
 * Chooses which clip of a configured sound is heard, at random or by index. Random picks share
 * previousRandomIndex, which Fields leaves out because it is only running state.
 */
#include "GameCore/Audio/AudioData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace GameCore {

std::shared_ptr<Engine::AudioClip> AudioData::RandomClip() {
    int count = static_cast<int>(clips.size());
    if (count < 2) return GetClip(0);
    int index = Engine::Random::Range(0, count);
    // A repeat moves on to the next variant, wrapping at the end: with 3 clips, drawing 2 right
    // after 2 gives (2 + 1) % 3 = 0.
    if (index == previousRandomIndex) index = (index + 1) % count;
    previousRandomIndex = index;
    return clips[static_cast<size_t>(index)];
}

std::shared_ptr<Engine::AudioClip> AudioData::GetClip(int index) const {
    if (clips.empty()) return nullptr;
    int last = static_cast<int>(clips.size()) - 1;
    return clips[static_cast<size_t>(std::clamp(index, 0, last))];
}

void AudioData::Fields(Engine::FieldVisitor& f) {
    f("id", id);
    f("volume", volume);
    f("clips", clips);
}

}  // namespace GameCore
