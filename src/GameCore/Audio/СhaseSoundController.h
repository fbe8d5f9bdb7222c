#pragma once
// The chase music (the class name begins with a Cyrillic Es): layers whose mixer levels follow
// the bot's path distance to the player and the danger of its state, gliding toward their
// targets by a fraction of the gap on every frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameCore/Audio/ChaseSound.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace FMS {
class IState;
}

namespace GameCore {

class СhaseSoundController : public Engine::Behaviour {
public:
    static constexpr float kSilence = -80;  // decibels
    // The glide down that every computation of the targets sets.
    static constexpr float kChaseFadeOut = 0.0018f;

    // The level of a layer at a path distance, before the danger gate: silent beyond
    // maxDistance and for a bot outside the house (-1), full inside minDistance, and quieter
    // toward maxDistance in between.
    static float DistanceLevel(const ChaseSound& layer, float distance);

    // Fear index 0 and new targets; the first call starts the layers silent and follows the bot.
    void StartPlay();
    // Starts the layers silent at distance 0 and fear index 7 without following the bot; the
    // layers glide to their authored targets.
    void StartPlayTutorialChase();
    // Every target silent; stops following the bot; the sources keep running.
    void StopAllSounds();
    void ResetState();
    void UpdateSoundByDistance(float distance);
    // Reads the new state's danger index; no state counts as 0.
    void UpdateSoundByBotState(FMS::IState* previous, FMS::IState* next);
    void SetExposedParam(ChaseSound& layer, float decibels);

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;
    void OnDestroy() override;

    // Fractions of the gap closed per frame, getting quieter and getting louder.
    float timeFadeOut = 0.1f;
    float timeFadeIn = 0.05f;
    std::shared_ptr<Engine::AudioMixer> mixer;
    std::vector<ChaseSound> chaseSounds;
    float currentDistance = 0;
    uint8_t currentFearIndex = 0;
    bool isPlayed = false;

private:
    void UpdateSound();
    void StartLayers();
    void FollowBot(bool follow);
    bool following_ = false;
};

}  // namespace GameCore
