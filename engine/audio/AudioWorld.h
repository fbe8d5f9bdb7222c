#pragma once
// The audio module: owns the OpenAL device, keeps the audio clock (real time, frozen while the
// listener is paused), and once a frame in OnRender advances every source, follows the objects
// of sources and listener, and applies volumes, pitch, distances and positions.
// Without a device (none present, or Output::Silent) the same logic runs and nothing is heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineModule.h"
#include "engine/math/Math.h"

namespace Engine {

class AudioListener;
class AudioClip;
struct AudioVoice;

struct AudioOptions {
    enum class Output {
        Default,   // the system's default device; silent when there is none
        Loopback,  // mixes only into Render (tests)
        Silent,    // no device at all
    };
    Output output = Output::Default;
    int loopbackFrequency = 48000;
    // Where clips generated at build time live (searched after the assets root).
    std::string generatedAssetsRoot = DefaultGeneratedAssetsRoot();

    // The build folder's generated assets ("<build>/assets").
    static std::string DefaultGeneratedAssetsRoot();
};

class AudioWorld final : public EngineModule {
public:
    explicit AudioWorld(AudioOptions options = {});
    ~AudioWorld() override;
    AudioWorld(const AudioWorld&) = delete;
    AudioWorld& operator=(const AudioWorld&) = delete;

    // The audio module of the current runtime, or null.
    static AudioWorld* Current();

    const char* ModuleName() const override { return "audio"; }
    void OnRender() override;

    const AudioOptions& options() const { return options_; }
    bool HasDevice() const;
    // Output sample rate (the loopback rate, the device's rate, or 48000 when silent).
    int outputFrequency() const;
    // Length of the device's output buffer in seconds.
    float dspBufferDuration() const;
    // The audio clock in seconds.
    double dspTime() const;

    // Test hook: mixes the next frames of the loopback device as interleaved stereo floats.
    // Without a loopback device the buffer is filled with silence and false is answered.
    bool Render(int frames, std::vector<float>& interleavedStereo);

    // The listener's global state (AudioListener's static pause and volume).
    bool paused() const { return paused_; }
    void set_paused(bool p);
    float listenerVolume() const { return listenerVolume_; }
    void set_listenerVolume(float v);

    // Sources and listeners join while enabled on an active object.
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void RegisterListener(AudioListener* l);
    void UnregisterListener(AudioListener* l);
    AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

    // Gain of the attenuated part at a distance: linear falls from 1 at minDistance to 0 at
    // maxDistance; logarithmic is minDistance / distance, held from maxDistance on.
    static float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);
    // Pitch factor of the Doppler shift (speed of sound 343.3 m/s); velocities in m/s.
    static float DopplerFactor(float level, const Vector3& sourcePos, const Vector3& sourceVel,
                               const Vector3& listenerPos, const Vector3& listenerVel);

    // Internal, for sources: device sources for a voice, their release, an immediate seek.
    void AttachVoice(AudioVoice& v);
    void ReleaseVoice(AudioVoice& v);
    void SeekVoice(AudioVoice& v);

private:
    struct Backend;
    void TickSource(AudioSource& s, double now, double elapsed, const Vector3& listenerPos,
                    const Vector3& listenerVel);
    bool TickVoice(AudioSource& s, AudioVoice& v, double now, double rate, bool loop);
    void ApplyVoice(AudioSource& s, AudioVoice& v, double rate, float distanceGain, const Vector3& position);

    AudioOptions options_;
    std::unique_ptr<Backend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    bool paused_ = false;
    float listenerVolume_ = 1;
    double pauseBegan_ = 0;    // unscaled time when the pause began
    double pausedTotal_ = 0;   // unscaled seconds spent paused before
    double lastRender_ = -1;   // audio clock of the last OnRender
    Vector3 lastListenerPos_;
    bool hasListenerPos_ = false;
};

}  // namespace Engine
