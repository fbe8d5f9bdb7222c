/*
 * Maps a sound category to its list and finds entries in it by id. List is the single place that
 * ties the enum to the vectors, so a new category needs a case there as well as a line in Fields.
 */
#include "GameCore/Audio/SoundsConfig.h"

#include "engine/core/EngineFields.h"

namespace GameCore {

std::vector<AudioData>* SoundsConfig::List(SoundCategory category) {
    switch (category) {
        case SoundCategory::Player: return &playerSounds;
        case SoundCategory::Bot: return &botSounds;
        case SoundCategory::Environment: return &environmentSounds;
        case SoundCategory::Interactive: return &interactiveSounds;
        case SoundCategory::Ambient: return &ambientSounds;
        case SoundCategory::Menu: return &menuSounds;
        case SoundCategory::Music: return &music;
        case SoundCategory::Tutorial: return &tutorial;
    }
    // Reached when the value matches no enumerator, which a cast from a number can produce.
    return nullptr;
}

AudioData* SoundsConfig::Get(const std::string& id, SoundCategory category) {
    auto* list = List(category);
    if (!list) return nullptr;
    // Iterating by reference matters: the returned pointer leads into the stored vector, and
    // adding or removing entries can invalidate it.
    for (auto& entry : *list)
        if (entry.id == id) return &entry;
    return nullptr;
}

void SoundsConfig::Fields(Engine::FieldVisitor& f) {
    f("soundDistance", soundDistance);
    f("playerSounds", playerSounds);
    f("botSounds", botSounds);
    f("environmentSounds", environmentSounds);
    f("interactiveSounds", interactiveSounds);
    f("ambientSounds", ambientSounds);
    f("menuSounds", menuSounds);
    f("music", music);
    f("tutorial", tutorial);
}

}  // namespace GameCore
