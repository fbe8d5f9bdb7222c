/*
 * Sets the loudness of layered chase music from two inputs, the bot's distance and the danger
 * index of its state. Events or direct calls store an input and recompute each layer's
 * TargetVolume; Update then moves CurrentVolume toward it and writes the mixer. StartPlay
 * subscribes to the bot's events, and StopAllSounds and OnDestroy unsubscribe.
 */
#include "GameCore/Audio/СhaseSoundController.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/FSM/IState.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(СhaseSoundController, "GameCore.СhaseSoundController").Base("Engine.Behaviour");

void ChaseSound::Fields(Engine::FieldVisitor& f) {
    f("devNave", devNave);
    f("source", source);
    f("ExposedParam", ExposedParam);
    f("maxDistance", maxDistance);
    f("minDistance", minDistance);
    f("DangerBotState", DangerBotState);
    f("TargetVolume", TargetVolume);
    f("CurrentVolume", CurrentVolume);
}

void СhaseSoundController::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("timeFadeOut", timeFadeOut);
    f("timeFadeIn", timeFadeIn);
    f("mixer", mixer);
    f("chaseSounds", chaseSounds);
}

float СhaseSoundController::DistanceLevel(const ChaseSound& layer, float distance) {
    // A negative distance is the bot outside the house: as far as it can be.
    if (distance < 0 || distance > layer.maxDistance) return kSilence;
    // Full level is 0 dB, the mixer's unchanged gain.
    if (distance < layer.minDistance) return 0;
    // Louder as the bot comes closer: silent at maxDistance, half way down at half of it.
    float ratio = layer.maxDistance > 0 ? distance / layer.maxDistance : 1.0f;
    // With maxDistance 20, distance 5 gives 0.25 * -80 = -20 dB. At the default minDistance of 2
    // the result is -8 dB, so the level steps up to 0 just inside it.
    return ratio * kSilence;
}

void СhaseSoundController::StartPlay() {
    currentFearIndex = 0;
    UpdateSound();
    // A repeated call only refreshes the targets; restarting the sources would make the music jump
    // back to its beginning.
    if (isPlayed) return;
    // StartLayers silences CurrentVolume but leaves TargetVolume alone, so the targets just
    // computed survive and Update glides up to them.
    StartLayers();
    isPlayed = true;
    FollowBot(true);
}

void СhaseSoundController::StartPlayTutorialChase() {
    StartLayers();
    currentDistance = 0;
    // UpdateSound is not called here, so this index and distance take effect only at the next
    // recomputation.
    currentFearIndex = 7;
    isPlayed = true;
}

void СhaseSoundController::StopAllSounds() {
    // Only the targets change, so the layers fade out through Update, which does not check
    // isPlayed.
    for (auto& layer : chaseSounds) layer.TargetVolume = kSilence;
    isPlayed = false;
    FollowBot(false);
}

void СhaseSoundController::ResetState() {
    // Index 0 silences each layer whose DangerBotState is above 0, whatever the distance.
    currentFearIndex = 0;
    UpdateSound();
}

void СhaseSoundController::UpdateSoundByDistance(float distance) {
    currentDistance = distance;
    UpdateSound();
}

void СhaseSoundController::UpdateSoundByBotState(FMS::IState*, FMS::IState* next) {
    currentFearIndex = next ? next->DangerIndex() : 0;
    UpdateSound();
}

void СhaseSoundController::SetExposedParam(ChaseSound& layer, float decibels) {
    if (mixer) mixer->SetFloat(layer.ExposedParam, decibels);
    // Recorded even without a mixer, so the glide still advances and ends.
    layer.CurrentVolume = decibels;
}

void СhaseSoundController::UpdateSound() {
    for (auto& layer : chaseSounds)
        layer.TargetVolume = currentFearIndex < layer.DangerBotState ? kSilence : DistanceLevel(layer, currentDistance);
    // Replaces the authored fade-out fraction from the first recomputation on. A fall from 0 to
    // -80 dB then starts with a step of only 0.144 dB.
    timeFadeOut = kChaseFadeOut;
}

void СhaseSoundController::StartLayers() {
    for (auto& layer : chaseSounds) {
        if (auto* s = layer.source.get()) s->Play();
        SetExposedParam(layer, kSilence);
    }
}

void СhaseSoundController::FollowBot(bool follow) {
    // Repeated calls change nothing, which prevents double subscriptions and lets OnDestroy call
    // this in any state.
    if (follow == following_) return;
    following_ = follow;
    Action<float> onDistance(this, &СhaseSoundController::UpdateSoundByDistance);
    Character::Bot::BotHandler onState(this, &СhaseSoundController::UpdateSoundByBotState);
    if (follow) {
        BotDistance::OnDistanceUpdated.Subscribe(onDistance);
        Character::Bot::OnState.Subscribe(onState);
    } else {
        BotDistance::OnDistanceUpdated.UnSubscribe(onDistance);
        Character::Bot::OnState.UnSubscribe(onState);
    }
}

void СhaseSoundController::Update() {
    // A fraction of the gap per frame, not per second.
    for (auto& layer : chaseSounds) {
        if (!layer.NeedInterolate()) continue;
        float k = Engine::Mathf::Clamp01(layer.TargetVolume < layer.CurrentVolume ? timeFadeOut : timeFadeIn);
        // From -80 toward -40 with k 0.05 the first step is 2 dB, to -78; later steps shrink with
        // the gap.
        float next = layer.CurrentVolume + (layer.TargetVolume - layer.CurrentVolume) * k;
        // Once a step is too small to change the value, the layer has arrived.
        if (k > 0 && next == layer.CurrentVolume) next = layer.TargetVolume;
        SetExposedParam(layer, next);
    }
}

void СhaseSoundController::OnDestroy() { FollowBot(false); }

}  // namespace GameCore
