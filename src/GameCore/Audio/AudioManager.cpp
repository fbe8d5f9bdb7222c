/*
 * Serves the game's sound requests through static calls that act on the one registered manager. A
 * play request passes the sound switch, the configuration lookup and the repeat rules, then takes
 * an idle item from sourcesList or adds a new one, sets it up and starts it. The two switches live
 * in static cells that outlast a manager: Awake loads them, Start subscribes to them, and the
 * handlers pass changes on to the mixer and the pooled items. Pool entries can go dead, so each
 * walk checks the reference before using it.
 */
#include "GameCore/Audio/AudioManager.h"

#include <algorithm>

#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "GameCore/Tools/Log.h"
#include "GameCore/User/SaveManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(AudioManager, "GameCore.AudioManager").Base("Engine.Behaviour");

namespace {
const char* const kSoundKey = "isSoundOn";
const char* const kMusicKey = "isMusicOn";
}  // namespace

// Creating the cell on first access lets callers read or bind the switch before a manager has
// woken.
Tidepool::Cell<bool>& AudioManager::isSoundOnCell() {
    if (!isSoundOnCell_) isSoundOnCell_ = std::make_unique<Tidepool::Cell<bool>>();
    return *isSoundOnCell_;
}

Tidepool::Cell<bool>& AudioManager::isMusicOnCell() {
    if (!isMusicOnCell_) isMusicOnCell_ = std::make_unique<Tidepool::Cell<bool>>();
    return *isMusicOnCell_;
}

void AudioManager::Fields(Engine::FieldVisitor& f) {
    f("soundsConfig", soundsConfig);
    f("backgroundMixer", backgroundMixer);
}

// ---------------------------------------------------------------- lifecycle

void AudioManager::Awake() {
    // A second manager leaves the registered one in place and skips the whole setup, so its
    // children never replace the shared music references.
    if (Live()) return;
    instance.Reset(this);
    Engine::Application::set_runInBackground(true);
    Engine::Screen::set_sleepTimeout(Engine::SleepTimeout::NeverSleep);
    // A missing key counts as on, and the setter writes the value straight back, so a first run
    // stores 1 for both switches.
    set_IsSoundOn(SaveManager::GetBool(kSoundKey, true));
    set_IsMusicOn(SaveManager::GetBool(kMusicKey, true));
    ChaseSound.Reset(GetComponentInChildren<СhaseSoundController>(true));
    BacgroundSoundController.Reset(GetComponentInChildren<BackgroundMixer>(true));
    Engine::AudioListener::set_volume(1);
}

void AudioManager::Start() {
    musicBinding_ = isMusicOnCell().Bind(Tidepool::Callback<bool>(this, &AudioManager::OnMusicSwitch));
    soundBinding_ = isSoundOnCell().Bind(Tidepool::Callback<bool>(this, &AudioManager::OnSoundSwitch));
    // Awake has filled this reference if the manager has such a child; without one, no background
    // music is started here.
    if (BackgroundMixer* music = BacgroundSoundController.get()) {
        if (SceneChanger::CurrentScene() == static_cast<int>(SceneChanger::SceneList::Game)) music->PlayGameSound();
        else music->PlayMenuSound();
    }
}

// The cells are static and outlive the manager, so the bindings, which call back into this object,
// have to be dropped here. Only the registered manager clears the shared references; a duplicate
// going away leaves the service running.
void AudioManager::OnDestroy() {
    musicBinding_.Dispose();
    soundBinding_.Dispose();
    if (instance.get() == this) {
        instance.Reset();
        ChaseSound.Reset();
        BacgroundSoundController.Reset();
    }
}

// Pausing mutes at once, but sound returns only when the application is both unpaused and focused.
// If the pause ends while focus is away, OnApplicationFocus does the resuming later.
void AudioManager::OnApplicationPause(bool paused) {
    is_paused = paused;
    if (paused) {
        Engine::AudioListener::set_pause(true);
        Engine::AudioListener::set_volume(0);
    } else if (is_focused) {
        ResumeListener();
    }
}

void AudioManager::OnApplicationFocus(bool focused) {
    // Losing focus alone mutes nothing; it is only remembered for the end of a pause.
    is_focused = focused;
    if (focused && !is_paused) ResumeListener();
}

void AudioManager::ResumeListener() {
    Engine::AudioListener::set_pause(false);
    Engine::AudioListener::set_volume(1);
}

// ---------------------------------------------------------------- switches

void AudioManager::set_IsSoundOn(bool value) {
    isSoundOnCell().set_value(value);
    SaveManager::SetInt(kSoundKey, value ? 1 : 0);
}

void AudioManager::set_IsMusicOn(bool value) {
    isMusicOnCell().set_value(value);
    SaveManager::SetInt(kMusicKey, value ? 1 : 0);
}

void AudioManager::OnMusicSwitch(bool on) {
    // Only the mixer level moves, between 0 dB and -80 dB; this handler neither stops nor restarts
    // the music.
    if (backgroundMixer) backgroundMixer->SetFloat(kMusicVolumeParam, on ? 0.0f : kMutedDecibels);
}

void AudioManager::OnSoundSwitch(bool on) {
    if (backgroundMixer) backgroundMixer->SetFloat(kCinematicVolumeParam, on ? 0.0f : kMutedDecibels);
    // Sounds already playing are silenced, not stopped, so they are heard again if the switch
    // returns in time. UpdateVolume reads the switch itself, which needs the cell to hold the new
    // value before it notifies.
    for (auto& ref : sourcesList)
        if (AudioSourceItem* item = ref.get()) item->UpdateVolume();
}

// ---------------------------------------------------------------- lookups

AudioManager* AudioManager::Live() { return instance.get(); }

SoundsConfig* AudioManager::SoundsConf() {
    AudioManager* m = Live();
    return m ? m->soundsConfig.get() : nullptr;
}

AudioData* AudioManager::Find(const PlaySettings& settings) {
    SoundsConfig* config = SoundsConf();
    return config ? config->Get(settings.Id, settings.Category) : nullptr;
}

float AudioManager::GetAudioLength(const std::string& id, SoundCategory category) {
    SoundsConfig* config = SoundsConf();
    AudioData* data = config ? config->Get(id, category) : nullptr;
    auto clip = data ? data->Clip() : nullptr;
    // Measures the first clip and leaves the random memory alone. Play picks a variant, so with
    // clips of unequal length the sound heard may last longer or shorter than this.
    return clip ? clip->length() : -1.0f;
}

std::shared_ptr<Engine::AudioClip> AudioManager::GetAudioClip(const std::string& id, SoundCategory category) {
    SoundsConfig* config = SoundsConf();
    AudioData* data = config ? config->Get(id, category) : nullptr;
    return data ? data->RandomClip() : nullptr;
}

bool AudioManager::IsSameFamily(const std::string& a, const std::string& b) {
    if (a == b) return true;
    auto ua = a.find('_'), ub = b.find('_');
    if (ua == std::string::npos || ub == std::string::npos) return false;
    // "step_wood" and "step_stone" share the part "step" and match; "step" and "step_wood" do not,
    // because one of them has no underscore.
    return a.compare(0, ua, b, 0, ub) == 0;
}

// ---------------------------------------------------------------- playing

bool AudioManager::Refused(AudioManager& manager, const PlaySettings& settings) {
    // The age of a playing sound is its position in the clip: with an interval of 0.5, an item at
    // 0.3 s refuses the request and one at 0.6 s does not. A loop that wraps round to its start
    // refuses again.
    if (settings.intervalSame > 0)
        for (auto& ref : manager.sourcesList) {
            AudioSourceItem* item = ref.get();
            if (item && item->IsPlaying() && item->Id() == settings.Id && item->Time() < settings.intervalSame)
                return true;
        }
    // This rule ignores the position: one playing item of the same family is enough to refuse,
    // however long it has been running.
    if (settings.synchSame)
        for (auto& ref : manager.sourcesList) {
            AudioSourceItem* item = ref.get();
            if (item && item->IsPlaying() && IsSameFamily(item->Id(), settings.Id)) return true;
        }
    return false;
}

AudioSourceItem* AudioManager::Play(const PlaySettings& settings) {
    AudioManager* manager = Live();
    // The switch is tested before the lookup, so a muted game logs no error for an unknown id.
    if (!manager || !IsSoundOn()) return nullptr;
    AudioData* data = Find(settings);
    if (!data) {
        Log::Error("Такого звука нет: {0}", settings.Id);
        return nullptr;
    }
    // Checking before an item is taken means a refused request neither grows the pool, moves an
    // idle item nor uses up a random variant.
    if (Refused(*manager, settings)) return nullptr;
    AudioSourceItem* item = manager->GetFreeItem(settings.initiator.get());
    item->Set(manager, *data, settings);
    item->Play();
    // Raised after the start, so handlers receive an item that already carries the new sound's
    // settings.
    OnPlay.Invoke(item);
    return item;
}

void AudioManager::Play(const PlaySettings& settings, Engine::AudioSource* source) {
    AudioManager* manager = Live();
    if (!manager || !IsSoundOn()) return;
    AudioData* data = Find(settings);
    if (!data) {
        Log::Error("Такого звука нет: {0}", settings.Id);
        return;
    }
    // The source is not added to the pool, so Stop, StopAll and later repeat checks do not see
    // this sound. The repeat rules still compare the request with the pooled items.
    if (Refused(*manager, settings) || !Engine::Alive(source)) return;
    source->set_clip(data->RandomClip());
    source->set_volume(settings.relVolume);
    source->Play();
}

AudioSourceItem* AudioManager::GetFreeItem(Engine::Transform* initiator) {
    AudioSourceItem* free = nullptr;
    // Walking from the back lets dead entries be erased without skipping a neighbour. The walk
    // ends at the first idle item, so dead entries before it stay until a later call.
    for (size_t i = sourcesList.size(); i-- > 0;) {
        AudioSourceItem* item = sourcesList[i].get();
        if (!item) {
            sourcesList.erase(sourcesList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!item->IsPlaying()) {
            free = item;
            break;
        }
    }
    if (!free) {
        // The number is the pool size at creation, so a name can recur after items have been
        // removed.
        auto* go = Engine::GameObject::Create("sound#" + std::to_string(sourcesList.size()));
        free = go->AddComponent<AudioSourceItem>();
        sourcesList.emplace_back(free);
    }
    // A reused item still hangs under its previous initiator, so it is attached anew for each
    // sound, to the manager itself when none is given.
    free->SetParent(initiator ? initiator : transform());
    return free;
}

void AudioManager::Stop(const StopSettings& settings) {
    AudioManager* manager = Live();
    if (!manager) return;
    // A stop may destroy nothing, but walk a copy: items are only valid while they live.
    auto items = manager->sourcesList;
    for (auto& ref : items) {
        AudioSourceItem* item = ref.get();
        // An idle item keeps reporting its last id, hence the test for playing.
        if (item && item->IsPlaying() && item->Id() == settings.Id) item->Stop(settings);
    }
}

void AudioManager::StopAll() {
    AudioManager* manager = Live();
    if (!manager) return;
    auto items = manager->sourcesList;
    for (auto& ref : items) {
        AudioSourceItem* item = ref.get();
        // Idle items pass this test too and run a fade; Set cancels it when the item is taken for
        // another sound.
        if (item && item->isActiveAndEnabled()) item->Stop(StopSettings(item->Id(), kStopAllFade));
    }
}

void AudioManager::DestroyAudioSourceItem(AudioSourceItem* item) {
    // Items call this from their own OnDestroy. An entry that no longer resolves to the item is
    // not found here and is left for GetFreeItem to erase.
    auto it = std::find_if(sourcesList.begin(), sourcesList.end(),
                           [item](const Engine::Ref<AudioSourceItem>& r) { return r.get() == item; });
    if (it != sourcesList.end()) sourcesList.erase(it);
}

}  // namespace GameCore
