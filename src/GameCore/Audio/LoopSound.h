#pragma once
// Plays its authored sound when it first starts and stops it (by id, at once) whenever it is
// disabled; enabling it again does not play it again.
#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/Component.h"

namespace GameCore {

class LoopSound : public Engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;
    void Fields(Engine::FieldVisitor& f) override { f("_sound", _sound); }

    PlaySettings _sound;
};

}  // namespace GameCore
