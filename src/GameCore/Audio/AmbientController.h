#pragma once
// Random ambient sounds: after a first wait, once a second every listed sound may win its
// chance and play; each win pushes the next roll back by the minimum interval.
#include <vector>

#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace GameCore {

class AmbientController : public Engine::Behaviour {
public:
    struct Sound {
        // x wins out of y, per roll.
        Engine::Vector2Int chancePerSec{1, 1000};
        // The played sound's volume is multiplied by a uniform number in [x, y].
        Engine::Vector2 volumeRange{0.5f, 1};
        PlaySettings soundSettings;

        void Fields(Engine::FieldVisitor& f);
    };

    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;
    // One roll over the sounds, in order.
    void Roll();

    std::vector<Sound> _sounds;
    float _minInterval = 5;  // seconds
    float _timer = 10;       // seconds until the next roll
};

}  // namespace GameCore
