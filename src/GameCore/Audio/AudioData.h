#pragma once
// One configured sound: its id, base loudness in percent and the clips it varies between.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct AudioData {
    std::string id;
    float volume = 100;  // percent
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    // The variant RandomClip chose last; -1 before the first choice.
    int previousRandomIndex = -1;

    // A variant that differs from the previous one whenever there are two or more; none
    // without clips.
    std::shared_ptr<Engine::AudioClip> RandomClip();
    // The first variant; none without clips.
    std::shared_ptr<Engine::AudioClip> Clip() const { return GetClip(0); }
    // The variant at the index clamped to the list; none without clips.
    std::shared_ptr<Engine::AudioClip> GetClip(int index) const;

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore
