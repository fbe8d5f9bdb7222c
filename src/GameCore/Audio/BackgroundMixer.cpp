#include "GameCore/Audio/BackgroundMixer.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(BackgroundMixer, "GameCore.BackgroundMixer").Base("GameCore.MixerController");

void BackgroundMixer::Fields(Engine::FieldVisitor& f) {
    MixerController::Fields(f);
    f("menuSound", menuSound);
    f("gameSound", gameSound);
    f("transitionTime", transitionTime);
    if (f.IsReading() && !(transitionTime > 0 && transitionTime <= 1))
        f.Error("transitionTime", "the cross-fade step must be above 0 and at most 1");
}

void BackgroundMixer::PlaySound(MixerSoundSettings& channel) {
    channel.SetRandomSound();
    if (auto* s = channel.source.get()) {
        s->Stop();
        s->Play();
    }
    std::vector<MixerSoundSettings*> outgoing;
    float start = 0;
    if (fade_.IsRunning()) {
        // The new fade takes over: what was rising or falling, other than this channel, falls;
        // this channel rises from where it is now.
        if (fadeIn_ && fadeIn_ != &channel) outgoing.push_back(fadeIn_);
        for (auto* o : fadeOut_)
            if (o != &channel && std::find(outgoing.begin(), outgoing.end(), o) == outgoing.end())
                outgoing.push_back(o);
        start = Engine::Mathf::Clamp01(GetSoundVolume(channel.MixerExposedParam));
    } else if (currentSound == &channel) {
        // Fading a channel against itself would silence it: it simply plays again at full level.
        SetVolume(1, channel.MixerExposedParam);
        return;
    } else if (currentSound) {
        outgoing.push_back(currentSound);
    }
    StartFade(&channel, std::move(outgoing), start);
}

void BackgroundMixer::TurnOffSound() {
    std::vector<MixerSoundSettings*> outgoing;
    if (fade_.IsRunning()) {
        if (fadeIn_) outgoing.push_back(fadeIn_);
        for (auto* o : fadeOut_)
            if (std::find(outgoing.begin(), outgoing.end(), o) == outgoing.end()) outgoing.push_back(o);
    } else if (currentSound) {
        outgoing.push_back(currentSound);
    }
    if (outgoing.empty()) return;
    StartFade(nullptr, std::move(outgoing), 0);
}

void BackgroundMixer::StartFade(MixerSoundSettings* incoming, std::vector<MixerSoundSettings*> outgoing,
                                float startLevel) {
    if (fade_.IsRunning()) StopRoutine(fade_);
    fadeIn_ = incoming;
    fadeOut_ = std::move(outgoing);
    fade_ = StartRoutine(IChangeSound(startLevel));
}

Engine::Routine BackgroundMixer::IChangeSound(float startLevel) {
    float n = startLevel;
    while (true) {
        co_await Engine::WaitForFixedUpdate{};
        // A step of 0 would never end the fade; the authored data keeps it above 0.
        n = Engine::Mathf::MoveTowards(n, 1, transitionTime > 0 ? transitionTime : 1);
        if (fadeIn_) SetVolume(n, fadeIn_->MixerExposedParam);
        // The outgoing channels lose the incoming level on every step, so they fall faster.
        for (auto* o : fadeOut_) SetVolume(GetSoundVolume(o->MixerExposedParam) - n, o->MixerExposedParam);
        if (n >= 1) break;
    }
    currentSound = fadeIn_;
    fadeIn_ = nullptr;
    fadeOut_.clear();
}

}  // namespace GameCore
