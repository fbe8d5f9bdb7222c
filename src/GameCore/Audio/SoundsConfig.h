#pragma once
// The sound configuration: one list of sounds per category, and the distances of the basic
// rolloff of positional sounds. Read-only at run time, except each entry's memory of the
// variant it played last.
#include <string>
#include <vector>

#include "GameCore/Audio/AudioData.h"
#include "GameCore/Audio/SoundCategory.h"
#include "engine/core/Asset.h"
#include "engine/math/Vector2.h"

namespace GameCore {

class SoundsConfig : public Engine::Asset {
public:
    // x: minimum, y: maximum distance of the basic rolloff.
    Engine::Vector2 soundDistance{1, 5};
    std::vector<AudioData> playerSounds;
    std::vector<AudioData> botSounds;
    std::vector<AudioData> environmentSounds;
    std::vector<AudioData> interactiveSounds;
    std::vector<AudioData> ambientSounds;
    std::vector<AudioData> menuSounds;
    std::vector<AudioData> music;
    std::vector<AudioData> tutorial;

    // The first entry of the category's list with exactly that id; none when absent or when
    // the category is not one of the eight.
    AudioData* Get(const std::string& id, SoundCategory category);
    // The category's list; none for a category that is not one of the eight.
    std::vector<AudioData>* List(SoundCategory category);

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
