/*
 * Plays sounds through OpenAL while keeping its own account of where each voice stands. Once a
 * frame, OnRender reads the audio clock, places the listener and hands the registered sources to
 * TickSource, which works out speed, Doppler and distance gain. TickVoice then moves a voice's
 * position in software and decides whether it has ended, and ApplyVoice copies gain, pitch and
 * play state to the device, so without a device the timing still runs and only the output is
 * missing. A voice attached to the device holds a pair of pooled device sources, one flat and one
 * spatial, taken in AttachVoice and returned in ReleaseVoice. Those ids belong to the Backend's
 * context, so voices must be released before the Backend closes.
 */
#include "engine/audio/AudioWorld.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#ifndef HH_GENERATED_ASSETS_ROOT
#define HH_GENERATED_ASSETS_ROOT ""
#endif

namespace Engine {

namespace {
constexpr float kSpeedOfSound = 343.3f;
// +20 dB is a factor of 10, so a full-volume sound at scale 1 stays below this limit even with the
// largest boost. TakeSource sets it as AL_MAX_GAIN, because OpenAL's default maximum of 1 would
// cut off any boost.
constexpr float kMaxSourceGain = 16.0f;  // the mixer may boost by up to +20 dB
// At 48000 Hz this is about 21 ms, the buffer length reported when the device gives none.
constexpr int kSilentBufferFrames = 1024;

// Our engine is left-handed (z forward), OpenAL right-handed (-z forward).
void ToAL(const Vector3& v, ALfloat out[3]) {
    // Mirroring z converts between the two systems, so (1, 2, 3) becomes (1, 2, -3). Positions and
    // direction vectors must all pass through here, or left and right would disagree with the
    // picture.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}
}  // namespace

std::string AudioOptions::DefaultGeneratedAssetsRoot() { return HH_GENERATED_ASSETS_ROOT; }

// ---------------------------------------------------------------- device

struct AudioWorld::Backend {
    ALCdevice* device = nullptr;
    // A non-null context is the sign that a device is usable; the world's methods test it before
    // they touch OpenAL.
    ALCcontext* context = nullptr;
    bool loopback = false;
    int frequency = 48000;
    float bufferSeconds = static_cast<float>(kSilentBufferFrames) / 48000.0f;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    bool floatBuffers = false;
    bool warnedNoSources = false;
    // Sources ready for reuse, a subset of allSources. Close deletes through allSources, so an id
    // in use by a voice is deleted there too.
    std::vector<ALuint> freeSources;
    std::vector<ALuint> allSources;
    struct Buffer {
        // Weak, so that the cached buffer does not keep its clip alive, and so that a destroyed
        // clip can be told from a new one at the same address.
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };
    // The key serves only for lookup and is not dereferenced, as the clip behind it may be gone.
    std::unordered_map<const AudioClip*, Buffer> buffers;

    // Returns false when the world is to run silent. Some failures return with nothing opened and
    // others after their own Close; the constructor calls Close again in either case.
    bool Open(const AudioOptions& o) {
        if (o.output == AudioOptions::Output::Silent) return false;
        if (o.output == AudioOptions::Output::Loopback) {
            // The extension and its functions are looked up on the null device because no device
            // is open yet.
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
                Debug::LogError("AudioWorld: the loopback device is not available; running silent");
                return false;
            }
            auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            if (!open || !supported || !renderSamples) {
                Debug::LogError("AudioWorld: the loopback functions are missing; running silent");
                return false;
            }
            device = open(nullptr);
            if (!device) {
                Debug::LogError("AudioWorld: the loopback device cannot be opened; running silent");
                return false;
            }
            frequency = o.loopbackFrequency > 0 ? o.loopbackFrequency : 48000;
            // Asked before the context is created, since Render relies on getting exactly two
            // floats per frame.
            if (!supported(device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
                Debug::LogError("AudioWorld: the loopback device cannot mix float stereo at " + std::to_string(frequency) +
                                " Hz; running silent");
                Close();
                return false;
            }
            // Key and value pairs ended by a 0. HRTF and the output limiter are switched off
            // because both would alter the mixed samples, and the levels read through Render would
            // no longer follow from the gains set here.
            const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE,
                                    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
            context = alcCreateContext(device, attrs);
            loopback = true;
            bufferSeconds = static_cast<float>(kSilentBufferFrames) / frequency;
        } else {
            device = alcOpenDevice(nullptr);
            if (!device) {
                Debug::Log("AudioWorld: no audio device; running silent");
                return false;
            }
            context = alcCreateContext(device, nullptr);
        }
        if (!context) {
            Debug::LogError("AudioWorld: no audio context; running silent");
            Close();
            return false;
        }
        // The extension query and the global settings below act on the current context, so this
        // must come first.
        alcMakeContextCurrent(context);
        if (!loopback) {
            ALCint f = 0, refresh = 0;
            alcGetIntegerv(device, ALC_FREQUENCY, 1, &f);
            alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
            if (f > 0) frequency = f;
            // The refresh rate counts mixer updates per second, so 50 Hz gives 0.02 s. When it is
            // unknown the length falls back to 1024 frames at the device's rate.
            bufferSeconds = refresh > 0 ? 1.0f / refresh : static_cast<float>(kSilentBufferFrames) / frequency;
        }
        floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
        // Distance attenuation and Doppler are computed by the world, OpenAL only pans.
        alDistanceModel(AL_NONE);
        alDopplerFactor(0.0f);
        return true;
    }

    // OpenAL's current context is shared by the whole process, so a second world may have switched
    // it. Callers run this before a group of AL calls; without a context it does nothing.
    void MakeCurrent() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // The order matters: OpenAL refuses to delete a buffer that is still attached to a source, and
    // a device can only be closed once its context is destroyed. It copes with a device that has
    // no context, and a repeated call finds nothing left to do.
    void Close() {
        if (context) {
            MakeCurrent();
            for (ALuint s : allSources) alSourceStop(s);
            if (!allSources.empty()) alDeleteSources(static_cast<ALsizei>(allSources.size()), allSources.data());
            for (auto& [_, b] : buffers) alDeleteBuffers(1, &b.id);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        allSources.clear();
        freeSources.clear();
        buffers.clear();
        context = nullptr;
        if (device) alcCloseDevice(device);
        device = nullptr;
        loopback = false;
    }

    // Returns a pooled source or creates one, and 0 when the device has no more. Id 0 therefore
    // means "no source" throughout this code.
    ALuint TakeSource() {
        if (!freeSources.empty()) {
            ALuint s = freeSources.back();
            freeSources.pop_back();
            return s;
        }
        // Clears an older error, so that the check below reports on alGenSources alone.
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) {
            if (!warnedNoSources) Debug::LogWarning("AudioWorld: out of device sources; further sounds play silent");
            warnedNoSources = true;
            return 0;
        }
        allSources.push_back(s);
        // Set once at creation. GiveSource does not reset these two values, so they still hold
        // when the source is reused.
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(s, AL_MAX_GAIN, kMaxSourceGain);
        return s;
    }

    void GiveSource(ALuint s) {
        if (!s) return;
        // Stopping comes first because OpenAL rejects a buffer change on a playing source.
        // Detaching the buffer then lets it be deleted later. Gain, pitch and position may stay
        // stale, since ApplyVoice writes them before the next start.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        alSourcei(s, AL_LOOPING, AL_FALSE);
        freeSources.push_back(s);
    }

    // Gives the device buffer for a clip, uploading the samples on first use and sharing the
    // buffer among later voices of the same clip. An answer of 0 means the clip cannot be heard,
    // and AttachVoice then leaves the voice without device sources.
    ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
        if (!clip || clip->samples() == 0) return 0;
        if (auto it = buffers.find(clip.get()); it != buffers.end()) {
            // Finding the address is not enough: the weak pointer of a destroyed clip locks to
            // null, which differs from the clip passed in.
            if (it->second.clip.lock() == clip) return it->second.id;
            alDeleteBuffers(1, &it->second.id);  // a freed clip's address came back
            buffers.erase(it);
        }
        int ch = clip->channels();
        if (ch != 1 && ch != 2) {
            Debug::LogWarning("AudioWorld: clip '" + clip->name() + "' has " + std::to_string(ch) +
                              " channels; only mono and stereo are played");
            return 0;
        }
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        if (alGetError() != AL_NO_ERROR) return 0;
        const auto& d = clip->data();
        if (floatBuffers) {
            alBufferData(id, ch == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, d.data(),
                         static_cast<ALsizei>(d.size() * sizeof(float)), clip->frequency());
        } else {
            // Converts to 16 bits for devices without float buffers. The clamp keeps samples
            // beyond full scale from overflowing the type: 0.5 becomes 16384, while 1.5 becomes
            // 32767.
            std::vector<int16_t> pcm(d.size());
            for (size_t i = 0; i < d.size(); ++i)
                pcm[i] = static_cast<int16_t>(std::lround(std::clamp(d[i], -1.0f, 1.0f) * 32767.0f));
            alBufferData(id, ch == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
        }
        // The failed buffer is deleted and not cached, so the next voice of this clip tries the
        // upload again.
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            Debug::LogWarning("AudioWorld: clip '" + clip->name() + "' cannot be given to the device");
            return 0;
        }
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }

    // Buffers of clips nobody holds any more (no voice uses them: voices hold their clips).
    void CollectBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// ---------------------------------------------------------------- world

AudioWorld::AudioWorld(AudioOptions options) : options_(std::move(options)), backend_(std::make_unique<Backend>()) {
    // A failed Open is not an error for the caller: the world stays usable and runs silent.
    if (!backend_->Open(options_)) backend_->Close();
}

// Sources and listeners may outlive the world and hold plain pointers to it, so they are cleared
// here. Voices give back their device sources before Close destroys the context.
AudioWorld::~AudioWorld() {
    for (AudioSource* s : sources_) {
        if (s->main_) ReleaseVoice(*s->main_);
        for (auto& v : s->shots_) ReleaseVoice(*v);
        s->world_ = nullptr;
    }
    sources_.clear();
    for (AudioListener* l : listeners_) l->world_ = nullptr;
    listeners_.clear();
    backend_->Close();
}

AudioWorld* AudioWorld::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<AudioWorld>() : nullptr;
}

// True for a loopback device as well.
bool AudioWorld::HasDevice() const { return backend_->context != nullptr; }
int AudioWorld::outputFrequency() const { return backend_->frequency; }
float AudioWorld::dspBufferDuration() const { return backend_->bufferSeconds; }

// Unscaled time less the time spent paused. If a pause runs from 10 s to 14 s, the clock stands at
// 10 throughout, and at 15 s it reads 15 - 4 = 11, so it neither jumps nor runs backwards on
// resuming.
double AudioWorld::dspTime() const {
    auto* rt = Runtime::Current();
    if (!rt) return 0.0;
    double unscaled = paused_ ? pauseBegan_ : rt->time().unscaledTime;
    return unscaled - pausedTotal_;
}

void AudioWorld::set_paused(bool p) {
    // Pausing twice would move pauseBegan_ forward, and resuming twice would add the same span
    // again, so a call without a change must do nothing.
    if (p == paused_) return;
    auto* rt = Runtime::Current();
    double unscaled = rt ? rt->time().unscaledTime : 0.0;
    if (p) pauseBegan_ = unscaled;
    else pausedTotal_ += unscaled - pauseBegan_;
    paused_ = p;
}

// Negative values become 0, and NaN or infinity keeps the old volume. The device receives the
// value in the next OnRender.
void AudioWorld::set_listenerVolume(float v) { listenerVolume_ = std::isfinite(v) ? std::max(v, 0.0f) : listenerVolume_; }

bool AudioWorld::Render(int frames, std::vector<float>& out) {
    if (frames < 0) {
        Debug::LogError("AudioWorld.Render: negative frame count");
        out.clear();
        return false;
    }
    // Two floats per frame, so 256 frames need 512. Filling with zeros before the loopback check
    // is what supplies the silence when there is nothing to mix.
    out.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (!backend_->loopback || !backend_->context) return false;
    if (frames == 0) return true;
    backend_->MakeCurrent();
    backend_->renderSamples(backend_->device, out.data(), frames);
    return true;
}

void AudioWorld::Register(AudioSource* s) {
    if (s->world_ == this) return;
    if (s->world_) s->world_->Unregister(s);
    sources_.push_back(s);
    s->world_ = this;
    // The first tick then sees no earlier position and takes the speed as zero, instead of turning
    // a move made while unregistered into a Doppler jump.
    s->hasLastPosition_ = false;
}

// Ends the membership only; the source's voices and their device sources are not touched here.
void AudioWorld::Unregister(AudioSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
    if (s->world_ == this) s->world_ = nullptr;
}

void AudioWorld::RegisterListener(AudioListener* l) {
    if (l->world_ == this) return;
    if (l->world_) l->world_->UnregisterListener(l);
    listeners_.push_back(l);
    l->world_ = this;
    // A listener that becomes the active one starts without a speed. OnRender also records a
    // position, the origin, while there is no listener, and that must not count as movement.
    if (listeners_.size() == 1) hasListenerPos_ = false;
}

void AudioWorld::UnregisterListener(AudioListener* l) {
    // Read before the erase, because afterwards the next listener in line is at the front. Without
    // the reset below, the distance between the two listeners would pass for speed.
    bool wasActive = !listeners_.empty() && listeners_.front() == l;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
    if (l->world_ == this) l->world_ = nullptr;
    if (wasActive) hasListenerPos_ = false;
}

// Gives the voice both device sources or neither. A voice left with neither is still ticked and
// ends on time, but is not heard.
void AudioWorld::AttachVoice(AudioVoice& v) {
    if (!backend_->context) return;
    backend_->MakeCurrent();
    ALuint buffer = backend_->BufferFor(v.clip);
    if (!buffer) return;
    v.flat = backend_->TakeSource();
    v.spatial = v.flat ? backend_->TakeSource() : 0;
    if (!v.spatial) {
        backend_->GiveSource(v.flat);
        v.flat = 0;
        return;
    }
    const ALfloat origin[3] = {0, 0, 0};
    alSourcei(v.flat, AL_BUFFER, static_cast<ALint>(buffer));
    // Relative to the listener and at the origin, this part sits on the listener's head and so
    // stays centred wherever the object is. The spatial part uses world coordinates instead.
    alSourcei(v.flat, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcefv(v.flat, AL_POSITION, origin);
    alSourcei(v.spatial, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(v.spatial, AL_SOURCE_RELATIVE, AL_FALSE);
    // Tells ApplyVoice that the pair has not been started, so it will seek if needed and then
    // play.
    v.backend = AudioVoice::Backend::None;
}

// Zeroing the ids makes a repeated call harmless to the pool, which would otherwise hold the same
// source twice.
void AudioWorld::ReleaseVoice(AudioVoice& v) {
    if (backend_->context && (v.flat || v.spatial)) {
        backend_->MakeCurrent();
        backend_->GiveSource(v.flat);
        backend_->GiveSource(v.spatial);
    }
    v.flat = v.spatial = 0;
    v.backend = AudioVoice::Backend::None;
}

void AudioWorld::SeekVoice(AudioVoice& v) {
    // A voice not yet started needs no seek here, because ApplyVoice places it when it starts.
    if (!backend_->context || !v.flat || v.backend == AudioVoice::Backend::None) return;
    backend_->MakeCurrent();
    double length = v.clip ? v.clip->lengthSeconds() : 0.0;
    // OpenAL rejects an offset beyond the end, so the position is held 0.1 ms short of it: 2.0 in
    // a 2 s clip becomes 1.9999. Clips shorter than that start at 0.
    float at = static_cast<float>(std::min(v.position, std::max(0.0, length - 1e-4)));
    alSourcef(v.flat, AL_SEC_OFFSET, at);
    alSourcef(v.spatial, AL_SEC_OFFSET, at);
}

float AudioWorld::DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    // Written as a negation so that a NaN distance also gives full gain.
    if (!(distance > minDistance)) return 1.0f;
    if (mode == AudioRolloffMode::Linear) {
        // Without a range to fall over, the sound cuts off just past minDistance, and the division
        // below never sees a zero width.
        if (maxDistance <= minDistance) return 0.0f;
        // With minDistance 1 and maxDistance 11, a distance of 6 gives 1 - 5/10 = 0.5.
        return std::clamp(1.0f - (distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
    }
    // With 1 and 500, a distance of 4 gives 0.25, and 800 is held at 1/500 = 0.002. A maxDistance
    // below minDistance is raised to it, which keeps the gain at 1.
    float d = std::min(distance, std::max(maxDistance, minDistance));
    return d > 0 ? minDistance / d : 1.0f;
}

float AudioWorld::DopplerFactor(float level, const Vector3& sourcePos, const Vector3& sourceVel,
                                const Vector3& listenerPos, const Vector3& listenerVel) {
    if (level <= 0) return 1.0f;
    Vector3 toListener = listenerPos - sourcePos;
    float d = toListener.magnitude();
    // Both at one point leave no direction to measure along, and dividing by d would fail.
    if (d < 1e-4f) return 1.0f;
    // Speeds along the line from source to listener, limited below the speed of sound.
    float limit = kSpeedOfSound / level * 0.99f;
    // A positive speed points from source to listener: the listener is moving away, or the source
    // is approaching. The limit keeps both level-scaled speeds at 99% of the speed of sound at
    // most, so the divisor stays positive. At level 1, a source approaching a still listener at
    // 34.33 m/s gives 343.3 / 308.97, about 1.11.
    float vls = std::min(Vector3::Dot(toListener, listenerVel) / d, limit);
    float vss = std::min(Vector3::Dot(toListener, sourceVel) / d, limit);
    return std::max(0.0f, (kSpeedOfSound - level * vls) / (kSpeedOfSound - level * vss));
}

void AudioWorld::OnRender() {
    double now = dspTime();
    // lastRender_ starts at -1, so the first frame has no elapsed time and yields no speeds. The
    // same holds while the clock is paused.
    double elapsed = lastRender_ >= 0 ? std::max(0.0, now - lastRender_) : 0.0;
    lastRender_ = now;
    backend_->MakeCurrent();

    Vector3 lpos = Vector3::zero, lfwd = Vector3::forward, lup = Vector3::up, lvel = Vector3::zero;
    if (AudioListener* l = activeListener()) {
        Transform* t = l->transform();
        lpos = t->position();
        lfwd = t->forward();
        lup = t->up();
    }
    // The position is stored below even when no time has passed, so a move made during a pause
    // does not turn into a burst of speed on resuming.
    if (hasListenerPos_ && elapsed > 0) lvel = (lpos - lastListenerPos_) / static_cast<float>(elapsed);
    lastListenerPos_ = lpos;
    hasListenerPos_ = true;
    if (backend_->context) {
        ALfloat p[3], orient[6];
        ToAL(lpos, p);
        // OpenAL expects six floats, the forward vector followed by the up vector.
        ToAL(lfwd, orient);
        ToAL(lup, orient + 3);
        alListenerfv(AL_POSITION, p);
        alListenerfv(AL_ORIENTATION, orient);
        alListenerf(AL_GAIN, listenerVolume_);
    }

    auto sources = sources_;  // ticking never adds or removes sources, but stay safe
    for (AudioSource* s : sources)
        if (s->world_ == this) TickSource(*s, now, elapsed, lpos, lvel);
    if (backend_->context) backend_->CollectBuffers();
}

// Computes one rate and one distance gain for the source, which its clip and one-shots then share.
// Voices that report their end are released without being applied again.
void AudioWorld::TickSource(AudioSource& s, double now, double elapsed, const Vector3& lpos, const Vector3& lvel) {
    Vector3 pos = s.transform()->position();
    Vector3 vel = Vector3::zero;
    if (s.hasLastPosition_ && elapsed > 0) vel = (pos - s.lastPosition_) / static_cast<float>(elapsed);
    s.lastPosition_ = pos;
    s.hasLastPosition_ = true;

    // Scaling the Doppler level by the blend means a flat sound has level 0 and keeps its pitch.
    // The same rate drives the software position and the device pitch, which keeps the two in
    // step.
    double rate = s.pitch_ * DopplerFactor(s.dopplerLevel_ * s.spatialBlend_, pos, vel, lpos, lvel);
    float distanceGain = DistanceGain(s.rolloffMode_, s.minDistance_, s.maxDistance_, Vector3::Distance(pos, lpos));

    if (s.main_) {
        if (TickVoice(s, *s.main_, now, rate, s.loop_)) ApplyVoice(s, *s.main_, rate, distanceGain, pos);
        else s.Release(s.main_);
    }
    for (auto it = s.shots_.begin(); it != s.shots_.end();) {
        if (TickVoice(s, **it, now, rate, false)) {
            ApplyVoice(s, **it, rate, distanceGain, pos);
            ++it;
        } else {
            s.Release(*it);
            it = s.shots_.erase(it);
        }
    }
    // With nothing left to hold, the pause is dropped so that it does not carry over to a later
    // sound.
    if (!s.main_ && s.shots_.empty()) s.paused_ = false;
}

// Advances one voice on the audio clock and returns false once it has ended. It makes no device
// calls, so the end of a voice does not depend on the device's state.
bool AudioWorld::TickVoice(AudioSource& s, AudioVoice& v, double now, double rate, bool loop) {
    double elapsed = std::max(0.0, now - v.lastTick);
    // Updated during a pause as well, so the paused time is not added in one step on resuming.
    v.lastTick = now;
    if (s.paused_ || paused_) {
        // Pushes the start back by the time paused: a start due at 5 s, paused from 3 s to 4 s,
        // moves to 6 s. While the whole world is paused the clock stands still, elapsed is 0 and
        // nothing moves.
        if (v.state == AudioVoice::State::Delayed) v.startAt += elapsed;
        return true;
    }
    if (v.state == AudioVoice::State::Delayed) {
        // Starts on the first tick at or after its time; the position counts from there.
        if (now + 1e-9 >= v.startAt) v.state = AudioVoice::State::Playing;
        return true;
    }
    double length = v.clip ? v.clip->lengthSeconds() : 0.0;
    // A missing or empty clip ends at once, which also keeps a zero length away from the fmod
    // below.
    if (length <= 0) return false;
    // At rate 1.5, a 0.02 s frame advances the clip by 0.03 s. At rate 0 the position stands still
    // and the voice does not end.
    v.position += elapsed * rate;
    if (v.position >= length) {
        if (!loop) return false;
        // The remainder handles a step that spans several rounds: 5.5 s in a 2 s clip continues at
        // 1.5 s.
        v.position = std::fmod(v.position, length);
    }
    return true;
}

void AudioWorld::ApplyVoice(AudioSource& s, AudioVoice& v, double rate, float distanceGain, const Vector3& pos) {
    if (!backend_->context || !v.flat) return;
    float group = s.group_ ? s.group_->EffectiveGain() : 1.0f;
    // Muting only zeroes the gain; the voice keeps advancing and is heard at its current place
    // when unmuted.
    float base = s.mute_ ? 0.0f : s.volume_ * v.volumeScale * group;
    float blend = s.spatialBlend_;
    ALfloat p[3];
    ToAL(pos, p);
    // With base 0.8, blend 0.25 and distance gain 0.5, the flat part gets 0.8 × 0.75 = 0.6 and the
    // spatial part 0.8 × 0.25 × 0.5 = 0.1.
    alSourcef(v.flat, AL_GAIN, std::min(base * (1.0f - blend), kMaxSourceGain));
    alSourcef(v.spatial, AL_GAIN, std::min(base * blend * distanceGain, kMaxSourceGain));
    alSourcefv(v.spatial, AL_POSITION, p);
    float pitch = static_cast<float>(std::max(rate, 0.0));
    alSourcef(v.flat, AL_PITCH, pitch);
    alSourcef(v.spatial, AL_PITCH, pitch);
    // The device repeats the buffer by itself, while TickVoice wraps its own position separately.
    // One-shots ignore the source's loop setting.
    ALint looping = (!v.oneShot && s.loop_) ? AL_TRUE : AL_FALSE;
    alSourcei(v.flat, AL_LOOPING, looping);
    alSourcei(v.spatial, AL_LOOPING, looping);

    // Both parts are started and paused through a single call, because a gap between the two would
    // be heard as an echo.
    const ALuint ids[2] = {v.flat, v.spatial};
    bool audible = v.state == AudioVoice::State::Playing && !s.paused_ && !paused_;
    if (audible) {
        if (v.backend == AudioVoice::Backend::None) {
            if (v.position > 0) {
                v.backend = AudioVoice::Backend::Paused;  // lets SeekVoice place both parts
                SeekVoice(v);
            }
            alSourcePlayv(2, ids);
            v.backend = AudioVoice::Backend::Playing;
        } else if (v.backend == AudioVoice::Backend::Paused) {
            // Starting from AL_STOPPED means that a failed query does not restart the sound.
            ALint state = AL_STOPPED;
            alGetSourcei(v.flat, AL_SOURCE_STATE, &state);
            // A part that already ran to its end on the device is not started again.
            if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlayv(2, ids);
            v.backend = AudioVoice::Backend::Playing;
        }
    } else if (v.backend == AudioVoice::Backend::Playing) {
        // Only a voice the device is playing is paused. One still waiting for its delayed start
        // stays at None and gets a fresh start later.
        alSourcePausev(2, ids);
        v.backend = AudioVoice::Backend::Paused;
    }
}

}  // namespace Engine
