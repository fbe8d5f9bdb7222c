#pragma once
// The game's sound service: every sound effect plays through its static operations on pooled
// sound objects. It owns the sound and music switches (stored as "isSoundOn" and
// "isMusicOn"), mutes the music and cut-scene mixer groups with them, follows the
// application's pause and focus, keeps the application running in the background with the
// screen awake, and starts the scene's background music. One live manager (the first to wake)
// serves the static operations.
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioSourceItem.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/SoundCategory.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "GameCore/Audio/StopSettings.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "Tidepool/Cell.h"
#include "Tidepool/Disposable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class BackgroundMixer;
class СhaseSoundController;

class AudioManager : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    using PlayEventHandler = GameEvent<AudioSourceItem*>::Handler;

    // Mixer parameters (decibels) of the music and of the cut-scene sound.
    static constexpr const char* kMusicVolumeParam = "music_volume";
    static constexpr const char* kCinematicVolumeParam = "cinimatic_volume";
    static constexpr float kMutedDecibels = -80.0f;
    static constexpr float kStopAllFade = 0.4f;

    static inline Engine::Ref<AudioManager> instance;
    // The music children of the registered manager; none when it has no such child.
    static inline Engine::Ref<СhaseSoundController> ChaseSound;
    static inline Engine::Ref<BackgroundMixer> BacgroundSoundController;
    // Raised whenever a pooled item starts a sound.
    static inline GameEvent<AudioSourceItem*> OnPlay;
    // The switches, made on first use: false until a manager wakes and loads the stored values.
    static Tidepool::Cell<bool>& isSoundOnCell();
    static Tidepool::Cell<bool>& isMusicOnCell();

    // The pooled item now playing the sound; none when no manager lives, the sound switch is
    // off, the id is not configured in its category or a repeat rule refuses it.
    static AudioSourceItem* Play(const PlaySettings& settings);
    // The same on a given source instead of a pooled item: clip and volume only, at once.
    static void Play(const PlaySettings& settings, Engine::AudioSource* source);
    // Every playing pooled item of exactly that id stops (fading when asked).
    static void Stop(const StopSettings& settings);
    // Every pooled item that is active and enabled fades out over 0.4 s.
    static void StopAll();
    // Length in seconds of the entry's first clip; -1 when not configured or without clips.
    static float GetAudioLength(const std::string& id, SoundCategory category);
    // A variant of the entry (advances its memory of the last variant); none when not configured.
    static std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& id, SoundCategory category);
    // The registered manager's configuration; none without a manager.
    static SoundsConfig* SoundsConf();

    static bool IsSoundOn() { return isSoundOnCell().value(); }
    static void set_IsSoundOn(bool value);
    static bool IsMusicOn() { return isMusicOnCell().value(); }
    static void set_IsMusicOn(bool value);

    // Same family: equal ids, or two ids that both contain "_" with equal parts before it.
    static bool IsSameFamily(const std::string& a, const std::string& b);

    // Removes the item from the pool when it is there.
    void DestroyAudioSourceItem(AudioSourceItem* item);
    const std::vector<Engine::Ref<AudioSourceItem>>& Pool() const { return sourcesList; }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    std::shared_ptr<SoundsConfig> soundsConfig;
    std::shared_ptr<Engine::AudioMixer> backgroundMixer;
    std::vector<Engine::Ref<AudioSourceItem>> sourcesList;
    bool is_paused = false;
    bool is_focused = true;

private:
    static AudioManager* Live();
    static AudioData* Find(const PlaySettings& settings);
    static bool Refused(AudioManager& manager, const PlaySettings& settings);
    AudioSourceItem* GetFreeItem(Engine::Transform* initiator);
    void OnMusicSwitch(bool on);
    void OnSoundSwitch(bool on);
    static void ResumeListener();

    Tidepool::Disposable musicBinding_;
    Tidepool::Disposable soundBinding_;

    // The two switches, made on first use.
    static inline std::unique_ptr<Tidepool::Cell<bool>> isSoundOnCell_;
    static inline std::unique_ptr<Tidepool::Cell<bool>> isMusicOnCell_;
};

}  // namespace GameCore
