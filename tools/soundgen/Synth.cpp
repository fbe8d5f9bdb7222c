/*
 * Renders named sounds from arithmetic alone: a table maps a kind to a recipe, and the recipe
 * mixes noise, tones, decaying partials and voices into the buffers of a Ctx. Synthesize looks up
 * the recipe, sizes and clears the buffers, runs it, shapes or loops the ends, scales the result
 * to a peak chosen by kind and interleaves the channels. The helpers add to a buffer and never
 * overwrite it, so layers stack. They share the one generator in Ctx, so adding or moving a call
 * changes the random values that later layers get.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace SoundGen {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
using Buf = std::vector<float>;

// splitmix64: small, fast and the same everywhere (std distributions are not).
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        // The state only steps by an odd constant, so it passes through all 2^64 values before
        // repeating and a seed of 0 works like any other. The lines below do the scrambling.
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result
    // cannot round up to 1.
    float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }  // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    float Noise() { return Uniform() * 2.0f - 1.0f; }
    // n must be above 0. The result runs from 0 to n - 1, so recipes use it directly as an array
    // index.
    int Int(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t s_;
};

// A second-order filter that passes its input unchanged until Make fills it. z1 and z2 remember
// past samples, so one stream of samples needs one instance; Noise, Swell and Grains give each
// burst a fresh copy.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    enum Type { LowPass, HighPass, BandPass };
    static Biquad Make(Type type, float f, float q) {
        // Keeps the frequency above zero and below half the sample rate; at either limit sin(w),
        // and with it alpha, would shrink to nothing.
        f = std::clamp(f, 10.0f, 0.45f * kRate);
        float w = kTwoPi * f / kRate, cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
        Biquad bq;
        float a0 = 1.0f + alpha;
        switch (type) {
            case LowPass: bq.b0 = (1 - cw) / 2; bq.b1 = 1 - cw; bq.b2 = (1 - cw) / 2; break;
            case HighPass: bq.b0 = (1 + cw) / 2; bq.b1 = -(1 + cw); bq.b2 = (1 + cw) / 2; break;
            case BandPass: bq.b0 = alpha; bq.b1 = 0; bq.b2 = -alpha; break;
        }
        // Dividing by a0 here lets Run leave that coefficient out.
        bq.b0 /= a0;
        bq.b1 /= a0;
        bq.b2 /= a0;
        bq.a1 = -2.0f * cw / a0;
        bq.a2 = (1.0f - alpha) / a0;
        return bq;
    }
    float Run(float x) {
        float y = b0 * x + z1;
        // z1 needs the old z2, so these two updates cannot swap places.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
Biquad LP(float f, float q = 0.707f) { return Biquad::Make(Biquad::LowPass, f, q); }
Biquad HP(float f, float q = 0.707f) { return Biquad::Make(Biquad::HighPass, f, q); }
Biquad BP(float f, float q = 1.0f) { return Biquad::Make(Biquad::BandPass, f, q); }

struct OnePole {
    float a, y = 0;
    // a is the share of the gap to the input that Run closes with each sample: near 0 for a low
    // fc, nearer 1 for a high one.
    explicit OnePole(float fc) : a(1.0f - std::exp(-kTwoPi * fc / kRate)) {}
    float Run(float x) { return y += a * (x - y); }
};

// Attack, then exponential decay (time constant in seconds).
float AD(float t, float attack, float decay) {
    if (t < 0) return 0;
    // With an attack of 0 this test fails, since t is not negative here, so nothing divides by
    // zero.
    if (t < attack) return t / attack;
    // After 9.2 time constants this has fallen to about 0.0001, which is why Noise, Modes and Tone
    // stop rendering there.
    return std::exp(-(t - attack) / decay);
}

struct Ctx {
    size_t frames = 0;  // rendered, including a loop's crossfade tail
    float seconds = 0;  // nominal length
    Rng rng{1};
    // right stays empty unless IsStereoKind accepts the kind, so a recipe that indexes it directly
    // must have a name starting with "music-".
    Buf left, right;
    float Length() const { return static_cast<float>(frames) / kRate; }
};

// Times at or below zero map to frame 0, because converting a negative float to an unsigned type
// is undefined.
size_t At(float t) { return t <= 0 ? 0 : static_cast<size_t>(t * kRate); }

// Filtered noise from t0 with an attack/decay envelope (rendered while audible, at most dur).
void Noise(Ctx& c, Buf& b, float t0, float dur, Biquad f, float attack, float decay, float gain) {
    // The shorter of dur and the audible envelope wins. Wood in Hit has attack 0.001 and decay
    // 0.045, audible for 0.415 s, so its dur of 0.3 s ends it. A start past the buffer gives i0
    // above i1 and adds nothing.
    size_t i0 = At(t0), i1 = std::min(b.size(), At(t0 + std::min(dur, attack + decay * 9.2f)));
    for (size_t i = i0; i < i1; ++i) {
        float t = static_cast<float>(i - i0) / kRate;
        b[i] += gain * AD(t, attack, decay) * f.Run(c.rng.Noise());
    }
}

// Filtered noise shaped by sin(pi x)^power over dur.
void Swell(Ctx& c, Buf& b, float t0, float dur, Biquad f, float gain, float power = 2.0f) {
    size_t i0 = At(t0), i1 = std::min(b.size(), At(t0 + dur));
    for (size_t i = i0; i < i1; ++i) {
        float x = static_cast<float>(i - i0) / (dur * kRate);
        // The power sets the width of the hump: a quarter of the way in, power 2 gives 0.5 and
        // power 0.7 gives 0.78. Power 0 gives a constant level.
        b[i] += gain * std::pow(std::sin(kPi * x), power) * f.Run(c.rng.Noise());
    }
}

struct Mode {
    float freq, decay, gain;
};

// Decaying partials: struck wood, metal, glass, bells.
void Modes(Ctx& c, Buf& b, float t0, const std::vector<Mode>& modes, float gain, float pitch = 1.0f) {
    size_t i0 = At(t0);
    for (const auto& m : modes) {
        float f = m.freq * pitch;
        // Drawn before the frequency test, so a skipped partial still uses up its random number
        // and the ones after it keep theirs.
        float phase = c.rng.Uniform() * kTwoPi;
        // Partials this close to half the sample rate are left out; above that half they would
        // fold back as wrong, lower pitches.
        if (f >= 0.45f * kRate) continue;
        // The sizes are unsigned, so a start past the end must be caught before subtracting or the
        // length would wrap to a huge value.
        size_t len = std::min(b.size() > i0 ? b.size() - i0 : 0, static_cast<size_t>(m.decay * 9.2f * kRate));
        for (size_t k = 0; k < len; ++k) {
            float t = static_cast<float>(k) / kRate;
            // The half-millisecond ramp hides the jump that a random starting phase would
            // otherwise make at the first sample.
            b[i0 + k] += gain * m.gain * std::min(1.0f, t / 0.0005f) * std::exp(-t / m.decay) *
                         std::sin(kTwoPi * f * t + phase);
        }
    }
}

// A tone gliding exponentially from f0 to f1 over glide seconds, with harmonics falling as 1/n^rolloff.
void Tone(Ctx& c, Buf& b, float t0, float glide, float f0, float f1, float attack, float decay, float gain,
          int harmonics = 1, float rolloff = 1.0f) {
    size_t i0 = At(t0), i1 = std::min(b.size(), At(t0 + attack + decay * 9.2f));
    // Counted in cycles, not radians. A random start keeps layered tones from always lining up the
    // same way.
    double phase = c.rng.Uniform();
    for (size_t i = i0; i < i1; ++i) {
        float t = static_cast<float>(i - i0) / kRate;
        // Equal times give equal pitch ratios: halfway through the glide in "drip", from 1100 to
        // 2300 Hz, the pitch is about 1591 Hz. With a glide of 0, f1 is not read, so callers may
        // pass 0 for it.
        float f = glide > 0 ? f0 * std::pow(f1 / f0, std::min(1.0f, t / glide)) : f0;
        // The phase is summed step by step because f changes; sin of f * t would jump in pitch
        // during a glide. Wrapping it below 1 keeps its precision constant.
        phase += f / kRate;
        phase -= std::floor(phase);
        float v = 0;
        // The limit is tested per sample, so a rising glide sheds harmonics as they come too near
        // half the sample rate.
        for (int n = 1; n <= harmonics && n * f < 0.45f * kRate; ++n)
            v += std::sin(kTwoPi * static_cast<float>(n * phase)) / std::pow(static_cast<float>(n), rolloff);
        b[i] += gain * AD(t, attack, decay) * v;
    }
}

// Many short noise bursts: rustle, sand, crackle, paper. shape < 1 packs them early, > 1 late.
void Grains(Ctx& c, Buf& b, float t0, float dur, int count, const Biquad& filter, float decayMin, float decayMax,
            float gain, float shape = 1.0f) {
    for (int k = 0; k < count; ++k) {
        // A draw of 0.5 lands at 0.62 of dur with shape 0.7, at 0.5 with shape 1 and at 0.33 with
        // shape 1.6.
        float t = t0 + dur * std::pow(c.rng.Uniform(), shape);
        float d = c.rng.Range(decayMin, decayMax);
        // dur limits only where bursts start; a late one may ring past t0 + dur. The filter goes
        // to Noise by value, so no burst inherits the ringing of the one before.
        Noise(c, b, t, d * 9.2f, filter, 0.0003f, d, gain * c.rng.Range(0.3f, 1.0f));
    }
}

// Stick-slip friction: a train of pulses ringing three resonances, the pulse rate wandering
// between rate0 and rate1. Doors, floors, wheels.
void Creak(Ctx& c, Buf& b, float t0, float dur, float rate0, float rate1, float gain, float pitch = 1.0f) {
    float wobble = c.rng.Range(0, kTwoPi);
    float t = t0;
    std::vector<Mode> body = {{650 * pitch, 0.006f, 1.0f}, {1450 * pitch, 0.004f, 0.6f}, {2300 * pitch, 0.003f, 0.35f}};
    // A dur of 0 or less adds no pulses, which is how "door-open" drops its creak when it is
    // shorter than 0.15 s.
    while (t < t0 + dur) {
        float x = (t - t0) / dur;
        // A straight drift from rate0 to rate1 plus a slow wave of 0.075 times their sum: for 60
        // to 130 that is 14.25 pulses a second either way.
        float rate = rate0 + (rate1 - rate0) * x + 0.25f * (rate1 + rate0) * 0.3f * std::sin(kTwoPi * 1.3f * x + wobble);
        // The floor keeps the division below from giving a huge or negative step.
        rate = std::max(rate, 15.0f);
        // The root makes the creak swell quickly and hold through the middle. The max keeps a
        // rounding error at the end from putting a negative number under it.
        float env = std::sqrt(std::max(0.0f, std::sin(kPi * x)));
        Modes(c, b, t, body, gain * env * c.rng.Range(0.5f, 1.0f), c.rng.Range(0.97f, 1.03f));
        // Pulses are unevenly spaced by up to 15 percent: at 100 a second the gap is 8.5 to 11.5
        // ms. Even spacing would sound like a steady tone.
        t += c.rng.Range(0.85f, 1.15f) / rate;
    }
}

// A formant voice: a buzzing source (saw with period doubling for roughness) through three
// formant filters, with breath noise pulsed by the glottal cycle.
struct Formants {
    float f1, f2, f3;
};
void Voice(Ctx& c, Buf& b, float t0, float dur, const std::function<float(float)>& f0, float jitter, Formants fm,
           float breath, float gain, float attack, float release) {
    // The first three filters are narrow and ring at the formants; the fourth is wide and colours
    // only the breath, around the second formant.
    Biquad b1 = BP(fm.f1, 5), b2 = BP(fm.f2, 7), b3 = BP(fm.f3, 9), nb = BP(fm.f2, 1.5f);
    OnePole wander(6.0f);
    // Scales the smoothed noise back to a typical size of 1: 1.73 undoes the spread of uniform
    // noise and the root undoes what the one-pole filter removes. A jitter of 0.06 therefore means
    // pitch changes of about 6 percent.
    float wanderScale = 1.73f * std::sqrt(2.0f / wander.a);
    size_t i0 = At(t0), i1 = std::min(b.size(), At(t0 + dur));
    double phase = 0;
    int cycle = 0;
    for (size_t i = i0; i < i1; ++i) {
        float t = static_cast<float>(i - i0) / kRate;
        // The lower of a rising and a falling ramp. attack and release must be above 0, and a dur
        // shorter than their sum never reaches full level.
        float env = std::clamp(std::min(t / attack, (dur - t) / release), 0.0f, 1.0f);
        // f0 receives the position within the sound, from 0 to 1, not seconds, so the same pitch
        // curve fits any length.
        float f = f0(t / dur) * (1.0f + jitter * wanderScale * wander.Run(c.rng.Noise()));
        phase += f / kRate;
        if (phase >= 1) {
            phase -= 1;
            ++cycle;
        }
        // A falling saw from 1 to -1. Odd cycles are played at 0.7, so the wave repeats only every
        // second cycle, which adds a rough tone an octave below.
        float src = (1.0f - 2.0f * static_cast<float>(phase)) * ((cycle & 1) ? 0.7f : 1.0f);
        // Breath is full for the first 35 percent of a cycle and at 0.35 of that level for the
        // rest.
        float puff = c.rng.Noise() * (phase < 0.35 ? 1.0f : 0.35f);
        float v = b1.Run(src) + 0.6f * b2.Run(src) + 0.3f * b3.Run(src) + breath * nb.Run(puff);
        b[i] += gain * env * v;
    }
}

// ---------------------------------------------------------------- surfaces

struct Surface {
    // The name ends the step-, jump- and land- kinds and also selects the grass and water branches
    // in Hit, so renaming a row changes both.
    const char* name;
    float centre, q, decay;
    // In Hit, a thump or grit of 0, or an empty ring, leaves that layer out.
    float thumpHz, thump, grit;
    std::vector<Mode> ring;
};

// The rows must stay put once built, because the recipes keep pointers to them. Wood must stay
// first for "bot-step". Grass and water carry only a name, as Hit returns before reading their
// numbers.
const std::vector<Surface>& Surfaces() {
    static const std::vector<Surface> s = {
        {"wood", 600, 1.0f, 0.045f, 110, 0.6f, 0.15f, {{420, 0.04f, 0.3f}, {980, 0.025f, 0.2f}}},
        {"tile", 3000, 1.5f, 0.018f, 160, 0.25f, 0.5f, {{3400, 0.05f, 0.15f}, {5200, 0.03f, 0.1f}}},
        {"carpet", 350, 0.7f, 0.06f, 80, 0.35f, 0.0f, {}},
        {"concrete", 1400, 0.8f, 0.03f, 90, 0.45f, 0.5f, {}},
        {"grass", 0, 0, 0, 0, 0, 0, {}},
        {"water", 0, 0, 0, 0, 0, 0, {}},
        {"metal", 2200, 1.2f, 0.02f, 130, 0.3f, 0.2f,
         {{420, 0.3f, 0.25f}, {1130, 0.2f, 0.2f}, {1870, 0.14f, 0.15f}, {2950, 0.09f, 0.1f}}},
    };
    return s;
}

void Bubbles(Ctx& c, Buf& b, float t0, float dur, int count, float gain) {
    for (int k = 0; k < count; ++k) {
        // Each bubble rises to 1.8 times its starting pitch within 50 ms, for example from 300 to
        // 540 Hz.
        float f = c.rng.Range(300, 900);
        Tone(c, b, t0 + c.rng.Uniform() * dur, 0.05f, f, f * 1.8f, 0.002f, c.rng.Range(0.012f, 0.03f),
             gain * c.rng.Range(0.4f, 1.0f));
    }
}

// One foot on a surface.
void Hit(Ctx& c, Buf& b, float t0, const Surface& s, float strength) {
    std::string name = s.name;
    if (name == "grass") {
        Grains(c, b, t0, 0.12f, 14, HP(2500), 0.004f, 0.012f, 0.9f * strength, 0.8f);
        Noise(c, b, t0, 0.1f, BP(900, 0.8f), 0.005f, 0.03f, 0.5f * strength);
        return;
    }
    if (name == "water") {
        Noise(c, b, t0, 0.3f, LP(1500), 0.004f, 0.07f, 1.2f * strength);
        Bubbles(c, b, t0 + 0.02f, 0.15f, 4, 0.35f * strength);
        return;
    }
    // One random factor moves the noise band, the thump and the ring together by up to 10 percent,
    // so repeated steps differ but still sound like one material.
    float j = c.rng.Range(0.9f, 1.1f);
    Noise(c, b, t0, 0.3f, BP(s.centre * j, s.q), 0.001f, s.decay, 1.2f * strength);
    // Grit is a brighter layer that dies in 0.4 of the main decay, so it is heard only at the
    // moment of contact.
    if (s.grit > 0) Noise(c, b, t0, 0.1f, HP(4000), 0.0005f, s.decay * 0.4f, s.grit * strength);
    if (s.thump > 0) Tone(c, b, t0, 0.06f, s.thumpHz * j, s.thumpHz * 0.7f * j, 0.002f, 0.05f, s.thump * strength);
    if (!s.ring.empty()) Modes(c, b, t0, s.ring, 0.5f * strength, j);
}

void Latch(Ctx& c, Buf& b, float t0, float gain) {
    // The pitch is drawn anew within 5 percent on each call, so repeated latches are not
    // identical.
    Modes(c, b, t0, {{2100, 0.015f, 1.0f}, {3300, 0.01f, 0.6f}}, gain, c.rng.Range(0.95f, 1.05f));
    Noise(c, b, t0, 0.05f, HP(3000), 0.0003f, 0.004f, 0.6f * gain);
}

void WoodKnock(Ctx& c, Buf& b, float t0, float gain) {
    Modes(c, b, t0, {{160, 0.06f, 1.0f}, {410, 0.04f, 0.6f}, {890, 0.02f, 0.3f}}, gain, c.rng.Range(0.95f, 1.05f));
    Noise(c, b, t0, 0.1f, BP(700), 0.0005f, 0.01f, 0.6f * gain);
    Tone(c, b, t0, 0.05f, 110, 80, 0.002f, 0.05f, 0.6f * gain);
}

void Thud(Ctx& c, Buf& b, float t0, float gain) {
    Tone(c, b, t0, 0.1f, 75, 55, 0.002f, 0.12f, gain);
    Noise(c, b, t0, 0.3f, LP(600), 0.001f, 0.05f, 0.8f * gain);
    Modes(c, b, t0, {{180, 0.08f, 0.4f}, {420, 0.05f, 0.3f}}, gain);
}

void Bell(Ctx& c, Buf& b, float t0, float f, float decay, float gain) {
    // The upper partials are not whole multiples of f, which gives the metallic sound, and they
    // die sooner: a decay of 0.6 s becomes 0.21 s and 0.09 s.
    Modes(c, b, t0, {{f, decay, 1.0f}, {f * 2.76f, decay * 0.35f, 0.3f}, {f * 5.4f, decay * 0.15f, 0.1f}}, gain);
}

// Equal temperament from A4.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// ---------------------------------------------------------------- recipes

using Recipe = std::function<void(Ctx&)>;

void AddSurfaceKinds(std::map<std::string, Recipe>& r) {
    for (const auto& s : Surfaces()) {
        // The lambdas run long after this loop, so they hold a pointer into the static table and
        // not a reference to a local.
        const Surface* sp = &s;
        r[std::string("step-") + s.name] = [sp](Ctx& c) {
            Hit(c, c.left, 0.004f, *sp, 1.0f);
            // The second, weaker contact follows the first by 36 to 66 ms, so a step is heard as
            // heel and toe.
            Hit(c, c.left, c.rng.Range(0.04f, 0.07f), *sp, 0.55f);
        };
        r[std::string("jump-") + s.name] = [sp](Ctx& c) {
            Hit(c, c.left, 0.01f, *sp, 0.5f);
            Grains(c, c.left, 0.0f, 0.12f, 10, HP(1500), 0.005f, 0.015f, 0.3f);
        };
        r[std::string("land-") + s.name] = [sp](Ctx& c) {
            Hit(c, c.left, 0.004f, *sp, 1.3f);
            Hit(c, c.left, 0.03f, *sp, 0.9f);
            Tone(c, c.left, 0.004f, 0.1f, 70, 50, 0.002f, 0.1f, 0.8f);
        };
    }
}

// Builds the table that also answers KnownKind and Kinds, so a new kind needs only an entry here.
// Its name matters: ending in "-loop" adds the crossfade tail, starting with "music-" adds the
// right channel, and TargetPeak picks the level from it. Gains inside a recipe only balance its
// layers, since Synthesize rescales the sum.
std::map<std::string, Recipe> MakeRecipes() {
    std::map<std::string, Recipe> r;
    AddSurfaceKinds(r);
    r["swim"] = [](Ctx& c) {
        float T = c.Length();
        Swell(c, c.left, 0.0f, T * 0.9f, LP(900), 0.8f, 1.5f);
        Bubbles(c, c.left, 0.1f, T * 0.7f, 6, 0.3f);
    };

    // Doors, furniture, floors.
    r["door-open"] = [](Ctx& c) {
        Latch(c, c.left, 0.005f, 0.9f);
        Creak(c, c.left, 0.08f, c.Length() - 0.15f, 60, 130, 0.8f);
    };
    r["door-close"] = [](Ctx& c) {
        // The three parts sit at fixed times, so a length of 0.25 s or less ends before the thud.
        Creak(c, c.left, 0.0f, 0.22f, 120, 60, 0.5f);
        Thud(c, c.left, 0.25f, 1.0f);
        Latch(c, c.left, 0.27f, 0.6f);
    };
    r["door-rattle"] = [](Ctx& c) {
        // Rattles are 88 to 132 ms apart, and none starts in the last 0.1 s.
        for (float t = 0.02f; t < c.Length() - 0.1f; t += 0.11f * c.rng.Range(0.8f, 1.2f)) {
            Modes(c, c.left, t, {{1800, 0.02f, 1.0f}, {2900, 0.012f, 0.6f}}, 0.8f, c.rng.Range(0.95f, 1.05f));
            WoodKnock(c, c.left, t + 0.004f, 0.4f);
        }
    };
    r["door-creak"] = [](Ctx& c) { Creak(c, c.left, 0.02f, c.Length() - 0.05f, 40, 160, 1.0f); };
    r["creak"] = [](Ctx& c) {
        Creak(c, c.left, 0.01f, c.Length() - 0.03f, c.rng.Range(50, 90), c.rng.Range(100, 180), 1.0f,
              c.rng.Range(0.8f, 1.1f));
    };
    r["crack"] = [](Ctx& c) {
        Noise(c, c.left, 0.01f, 0.1f, HP(800), 0.0005f, 0.01f, 1.0f);
        for (int k = 0; k < 7; ++k)
            Noise(c, c.left, c.rng.Range(0.02f, 0.3f), 0.05f, BP(c.rng.Range(1500, 4000), 2), 0.0003f, 0.004f, 0.7f);
        Creak(c, c.left, 0.05f, 0.2f, 150, 50, 0.3f);
    };
    r["drawer-open"] = [](Ctx& c) {
        float T = c.Length();
        Swell(c, c.left, 0.0f, T - 0.1f, BP(700, 0.8f), 0.6f, 0.7f);
        Swell(c, c.left, 0.0f, T - 0.1f, LP(200), 0.6f, 0.7f);
        // The knock lands 20 ms before the slide ends, so the two overlap without a gap.
        WoodKnock(c, c.left, T - 0.12f, 0.6f);
    };
    r["drawer-close"] = [](Ctx& c) {
        Swell(c, c.left, 0.0f, 0.2f, BP(800, 0.8f), 0.6f, 0.7f);
        WoodKnock(c, c.left, 0.2f, 1.0f);
    };
    r["wheels-loop"] = [](Ctx& c) {
        // The pattern repeats each half second, so it meets itself at the loop point when the
        // length is a multiple of 0.5 s.
        for (float t = 0; t < c.Length(); t += 0.5f) {
            Creak(c, c.left, t, 0.25f, 300, 150, 0.7f, 1.4f);
            WoodKnock(c, c.left, t + 0.3f, 0.2f);
        }
        // Power 0 holds the rumble level; a hump would fall silent at both ends of each turn.
        Swell(c, c.left, 0.0f, c.Length(), LP(150), 0.3f, 0.0f);
    };

    // Items and switches.
    r["pickup"] = [](Ctx& c) {
        Noise(c, c.left, 0.0f, 0.1f, HP(2000), 0.01f, 0.04f, 0.5f);
        Modes(c, c.left, 0.0f, {{900, 0.02f, 0.5f}}, 1.0f);
        Tone(c, c.left, 0.03f, 0.1f, 700, 1000, 0.005f, 0.05f, 0.5f, 3);
    };
    r["drop"] = [](Ctx& c) {
        Tone(c, c.left, 0.005f, 0.07f, 130, 80, 0.002f, 0.07f, 1.0f);
        Noise(c, c.left, 0.005f, 0.2f, LP(800), 0.001f, 0.03f, 0.7f);
        WoodKnock(c, c.left, 0.005f, 0.5f);
        WoodKnock(c, c.left, 0.14f, 0.3f);
    };
    r["change"] = [](Ctx& c) {
        for (float t : {0.01f, 0.08f}) {
            Modes(c, c.left, t, {{2500, 0.01f, 1.0f}, {4000, 0.006f, 0.5f}}, 1.0f);
            Noise(c, c.left, t, 0.02f, HP(3000), 0.0003f, 0.003f, 0.5f);
        }
    };
    r["click"] = [](Ctx& c) {
        Noise(c, c.left, 0.002f, 0.03f, BP(3000, 1.5f), 0.0003f, 0.003f, 1.0f);
        Modes(c, c.left, 0.002f, {{2000, 0.012f, 0.6f}}, 1.0f);
    };
    r["button"] = [](Ctx& c) {
        Noise(c, c.left, 0.002f, 0.03f, BP(3000, 1.5f), 0.0003f, 0.003f, 1.0f);
        Tone(c, c.left, 0.03f, 0, 1000, 1000, 0.005f, 0.06f, 0.5f, 3, 1.5f);
    };
    r["alarm-bell-loop"] = [](Ctx& c) {
        // Strikes come every 50 ms but ring with a time constant of 0.4 s, so many overlap into
        // one continuous bell. That is why each has a gain of only 0.15.
        for (float t = 0; t < c.Length(); t += 0.05f)
            Modes(c, c.left, t, {{950, 0.4f, 1.0f}, {2450, 0.2f, 0.5f}, {3900, 0.1f, 0.3f}}, 0.15f);
    };
    r["siren-loop"] = [](Ctx& c) {
        // 800 Hz ± 300 Hz once a second: a whole number of cycles per second, so it repeats exactly.
        double phase = 0;
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            // Sweeps between 500 and 1100 Hz. The exact repeat needs a length in whole seconds.
            float f = 800.0f + 300.0f * std::sin(kTwoPi * t);
            phase += f / kRate;
            phase -= std::floor(phase);
            float p = static_cast<float>(phase);
            c.left[i] = std::sin(kTwoPi * p) + 0.3f * std::sin(2 * kTwoPi * p) + 0.15f * std::sin(3 * kTwoPi * p);
        }
    };
    r["car-lock"] = [](Ctx& c) {
        Thud(c, c.left, 0.0f, 0.5f);
        Latch(c, c.left, 0.0f, 0.5f);
        for (float t : {0.06f, 0.28f}) Tone(c, c.left, t, 0, 2300, 2300, 0.003f, 0.03f, 0.7f, 2);
    };
    r["piano"] = [](Ctx& c) {
        int roots[] = {-12, -10, -9};
        int root = roots[c.rng.Int(3)];
        // Decays are tuned for 2.5 s and stretch with the length: at 5 s the first partial decays
        // over 1.6 s instead of 0.8 s.
        float scale = c.Length() / 2.5f;
        // A minor chord with its root doubled an octave up. The loop starts its notes 12 ms apart,
        // as if slightly rolled.
        int chord[] = {root, root + 3, root + 7, root + 12};
        for (int k = 0; k < 4; ++k) {
            float f = Note(chord[k]);
            float t0 = 0.01f + 0.012f * k;
            std::vector<Mode> partials;
            // Upper partials are stretched a little sharp, as on stiff strings: the eighth lies
            // about 1.3 percent above 8 * f. They are also weaker and shorter.
            for (int n = 1; n <= 8; ++n)
                partials.push_back({n * f * std::sqrt(1.0f + 0.0004f * n * n), 0.8f * scale / std::sqrt(float(n)),
                                    1.0f / std::pow(float(n), 1.2f)});
            Modes(c, c.left, t0, partials, 0.4f);
            Noise(c, c.left, t0, 0.05f, LP(2000), 0.0005f, 0.01f, 0.2f);
        }
    };

    // UI.
    r["ui-tone"] = [](Ctx& c) {
        int scale[] = {0, 3, 5, 7, 10, 12, 15};
        // b is 1 to 3 places above a, so the second tone is the higher one, and the largest index
        // is 3 + 3 = 6, the last in scale.
        int a = c.rng.Int(4), b = a + 1 + c.rng.Int(3);
        float T = c.Length();
        Tone(c, c.left, 0.002f, 0, Note(scale[a] + 3), 0, 0.005f, T * 0.2f, 0.6f, 2);
        Tone(c, c.left, T * 0.3f, 0, Note(scale[b] + 3), 0, 0.005f, T * 0.25f, 0.6f, 2);
    };
    r["ui-chime"] = [](Ctx& c) {
        int base = c.rng.Int(5);
        float T = c.Length();
        for (int k = 0; k < 3; ++k) Bell(c, c.left, 0.002f + k * T / 5, Note(base + 3 + k * 4), T * 0.3f, 0.6f);
    };
    r["ui-fanfare"] = [](Ctx& c) {
        int roots[] = {-2, 0, 3};
        int root = roots[c.rng.Int(3)];
        // Four rising notes take steps 0 to 3 and the full chord enters an octave lower on step 4,
        // a third of the way in, which leaves the rest for ringing out.
        float T = c.Length(), step = T / 12;
        int arp[] = {0, 4, 7, 12};
        for (int k = 0; k < 4; ++k)
            Tone(c, c.left, 0.002f + k * step, 0, Note(root + arp[k]), 0, 0.01f, k == 3 ? T * 0.3f : step, 0.5f, 4, 1.3f);
        for (int n : arp) Tone(c, c.left, 4 * step, 0, Note(root + n - 12), 0, 0.02f, T * 0.25f, 0.25f, 3, 1.5f);
    };
    r["ui-sad"] = [](Ctx& c) {
        float T = c.Length(), step = T / 4;
        int notes[] = {7, 3, 0, -5};
        for (int k = 0; k < 4; ++k) Tone(c, c.left, 0.002f + k * step, 0, Note(notes[k] - 5), 0, 0.02f, step * 0.7f, 0.5f, 3, 1.4f);
    };
    r["ui-error"] = [](Ctx& c) {
        for (float t : {0.002f, 0.16f}) Tone(c, c.left, t, 0, 180, 180, 0.005f, 0.04f, 0.4f, 8, 0.9f);
    };
    r["ui-coins"] = [](Ctx& c) {
        float T = c.Length();
        int n = T > 0.7f ? 4 : 3;
        for (int k = 0; k < n; ++k) {
            // Each coin is 12 percent higher than the last: 2000, 2240, 2509, then 2810 Hz.
            // Dividing by n + 3 packs the starts into the first half, so the last one can ring.
            float f = 2000.0f * std::pow(1.12f, float(k));
            Modes(c, c.left, 0.002f + k * T / (n + 3), {{f, 0.2f, 1.0f}, {f * 1.5f, 0.12f, 0.5f}, {f * 2.3f, 0.08f, 0.3f}},
                  0.5f);
        }
    };
    r["ui-tick"] = [](Ctx& c) { Modes(c, c.left, 0.002f, {{3200, 0.01f, 1.0f}, {5000, 0.005f, 0.4f}}, 1.0f); };

    // The bot's voice and body.
    r["growl"] = [](Ctx& c) {
        float T = c.Length(), a = c.rng.Range(65, 80);
        Voice(c, c.left, 0.0f, T, [a](float x) { return a - 12 * x; }, 0.06f, {350, 800, 2300}, 0.5f, 1.0f, 0.12f, 0.3f);
    };
    r["growl-short"] = [](Ctx& c) {
        float T = c.Length();
        Voice(c, c.left, 0.0f, T, [](float x) { return 95 - 25 * x; }, 0.08f, {420, 900, 2400}, 0.6f, 1.0f, 0.02f, 0.15f);
    };
    r["roar"] = [](Ctx& c) {
        float T = c.Length();
        // Rises from 90 Hz to 150 Hz at the middle and falls back.
        Voice(c, c.left, 0.0f, T, [](float x) { return 90 + 60 * std::sin(kPi * x); }, 0.07f, {600, 1100, 2500}, 0.7f,
              1.0f, 0.05f, 0.3f);
    };
    r["breath"] = [](Ctx& c) {
        float T = c.Length();
        Swell(c, c.left, 0.0f, T * 0.4f, BP(1100, 1.2f), 0.6f);
        Swell(c, c.left, T * 0.5f, T * 0.45f, BP(700, 1.0f), 0.8f);
        // Shares the window of the second noise swell, so the low voice is heard only on the
        // breath out.
        Voice(c, c.left, T * 0.5f, T * 0.45f, [](float) { return 55.0f; }, 0.1f, {300, 700, 2200}, 0.9f, 0.2f, 0.15f, 0.2f);
    };
    r["laugh"] = [](Ctx& c) {
        float T = c.Length();
        int n = std::max(3, static_cast<int>(T / 0.22f));
        // The last 0.2 s is held back so the final burst and its puff, 0.17 s together, can
        // finish. At 1 s there are 4 bursts 0.2 s apart, starting at 140, 133.75, 127.5 and 121.25
        // Hz.
        float step = (T - 0.2f) / n;
        for (int k = 0; k < n; ++k) {
            float f = 140.0f - 25.0f * k / n;
            Voice(c, c.left, k * step, 0.11f, [f](float x) { return f * (1.0f - 0.1f * x); }, 0.03f, {800, 1200, 2600}, 0.3f,
                  1.0f, 0.01f, 0.04f);
            Noise(c, c.left, k * step + 0.11f, 0.06f, BP(1500), 0.005f, 0.025f, 0.3f);
        }
    };
    r["bot-step"] = [](Ctx& c) {
        Tone(c, c.left, 0.004f, 0.09f, 60, 45, 0.002f, 0.09f, 1.0f);
        // Row 0 is wood; reordering the table would change this sound.
        Hit(c, c.left, 0.006f, Surfaces()[0], 0.8f);
        Creak(c, c.left, 0.02f, 0.15f, 120, 80, 0.15f);
    };
    r["impact"] = [](Ctx& c) {
        Tone(c, c.left, 0.004f, 0.1f, 90, 50, 0.002f, 0.1f, 1.0f);
        Noise(c, c.left, 0.004f, 0.3f, LP(1200), 0.001f, 0.04f, 0.9f);
        Noise(c, c.left, 0.006f, 0.2f, BP(2500), 0.001f, 0.02f, 0.4f);
    };

    // The player's body, water and tools.
    r["crouch"] = [](Ctx& c) {
        float T = c.Length();
        Grains(c, c.left, 0.0f, T * 0.8f, 30, HP(1500), 0.005f, 0.02f, 0.5f, 0.7f);
        Swell(c, c.left, 0.0f, T * 0.8f, LP(400), 0.3f);
        Tone(c, c.left, T * 0.6f, 0.05f, 100, 70, 0.002f, 0.05f, 0.3f);
    };
    r["stand"] = [](Ctx& c) {
        float T = c.Length();
        Grains(c, c.left, 0.0f, T * 0.85f, 30, HP(1500), 0.005f, 0.02f, 0.5f, 1.6f);
        Swell(c, c.left, 0.0f, T * 0.85f, LP(400), 0.3f);
    };
    r["splash-in"] = [](Ctx& c) {
        float T = c.Length();
        Noise(c, c.left, 0.0f, T, LP(2000), 0.003f, 0.15f, 1.0f);
        Noise(c, c.left, 0.0f, T, BP(600), 0.01f, 0.3f, 0.6f);
        Bubbles(c, c.left, 0.05f, T * 0.8f, 12, 0.3f);
    };
    r["splash-out"] = [](Ctx& c) {
        float T = c.Length();
        Noise(c, c.left, 0.0f, T, BP(1500, 0.8f), 0.02f, 0.2f, 0.8f);
        for (int k = 0; k < 5; ++k)
            Tone(c, c.left, c.rng.Range(0.25f, T * 0.9f), 0.03f, 1400, 2200, 0.001f, 0.01f, 0.3f);
    };
    r["underwater-loop"] = [](Ctx& c) {
        // Declared outside the loop because the filters must carry their state from sample to
        // sample. The rumble gets twice the gain, as its lower cutoff lets less of the noise
        // through.
        Biquad low = LP(250), rumble = LP(80);
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            // One cycle takes 2 s, so the level matches at the loop point when the length is a
            // multiple of 2 s.
            float mod = 0.75f + 0.25f * std::sin(kTwoPi * t / 2.0f);
            c.left[i] += mod * low.Run(c.rng.Noise()) + 2.0f * rumble.Run(c.rng.Noise());
        }
        Bubbles(c, c.left, 0.0f, c.Length(), static_cast<int>(c.Length() * 3), 0.15f);
    };
    r["heartbeat-loop"] = [](Ctx& c) {
        // One double beat per nominal length. Because Length includes the tail, a second pass puts
        // the start of the next beat there, and the crossfade blends it with the same beat at the
        // start.
        for (float t = 0; t < c.Length(); t += c.seconds) {
            Tone(c, c.left, t + 0.02f, 0.05f, 60, 45, 0.005f, 0.05f, 1.0f, 2);
            Noise(c, c.left, t + 0.02f, 0.1f, LP(150), 0.005f, 0.03f, 0.6f);
            Tone(c, c.left, t + 0.3f, 0.05f, 70, 55, 0.005f, 0.04f, 0.7f, 2);
        }
    };
    r["inhale"] = [](Ctx& c) { Swell(c, c.left, 0.0f, c.Length() * 0.9f, BP(1600, 1.0f), 0.8f); };
    r["exhale"] = [](Ctx& c) {
        Swell(c, c.left, 0.0f, c.Length() * 0.9f, BP(900, 0.9f), 0.8f, 1.2f);
        Swell(c, c.left, 0.0f, c.Length() * 0.9f, LP(300), 0.3f, 1.2f);
    };
    r["lighter"] = [](Ctx& c) {
        float T = c.Length();
        Modes(c, c.left, 0.02f, {{3000, 0.01f, 1.0f}, {4500, 0.006f, 0.5f}}, 0.8f);
        Grains(c, c.left, 0.02f, 0.06f, 8, HP(5000), 0.002f, 0.006f, 0.6f);
        Biquad flame = BP(400, 0.7f);
        OnePole flicker(6.0f);
        for (size_t i = At(0.08f); i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate - 0.08f;
            // The flame fades in over 50 ms and out over the last 100 ms, with t counted from its
            // start at 0.08 s.
            float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (T - 0.08f - t) / 0.1f);
            // The heavily smoothed flicker noise is tiny, so it is multiplied by 6 to make the
            // level wander visibly around 0.8.
            c.left[i] += 0.5f * std::max(0.0f, env) * (0.8f + 6.0f * flicker.Run(c.rng.Noise())) * flame.Run(c.rng.Noise());
        }
    };
    r["lighter-close"] = [](Ctx& c) {
        for (float t : {0.02f, 0.09f}) Modes(c, c.left, t, {{2200, 0.015f, 1.0f}, {3500, 0.01f, 0.6f}}, 0.8f);
        Tone(c, c.left, 0.09f, 0.04f, 120, 90, 0.002f, 0.04f, 0.3f);
    };
    r["paper"] = [](Ctx& c) {
        float T = c.Length();
        Grains(c, c.left, 0.0f, T * 0.9f, 40, BP(3000, 0.8f), 0.006f, 0.02f, 0.8f);
        Grains(c, c.left, 0.0f, T * 0.9f, 25, HP(5000), 0.002f, 0.006f, 0.4f);
    };
    r["hourglass"] = [](Ctx& c) {
        float T = c.Length();
        WoodKnock(c, c.left, 0.02f, 0.6f);
        Grains(c, c.left, 0.1f, T - 0.15f, 400, HP(6000), 0.001f, 0.003f, 0.25f, 1.5f);
        Modes(c, c.left, 0.05f, {{2600, 0.3f, 0.2f}}, 1.0f);
    };
    r["glass-ting"] = [](Ctx& c) {
        Modes(c, c.left, 0.005f, {{2600, 0.4f, 1.0f}, {4150, 0.25f, 0.5f}, {6900, 0.12f, 0.25f}}, 0.6f);
    };
    r["ring"] = [](Ctx& c) {
        // s is 1 at a length of 1.5 s and scales decays and timing alike: at 3 s the main partial
        // decays over 2.4 s and the second strike comes at about 0.7 s.
        float s = c.Length() / 1.5f, f = 880.0f * c.rng.Range(0.9f, 1.1f);
        std::vector<Mode> bell = {{f, 1.2f * s, 1.0f}, {2.0f * f, 0.8f * s, 0.5f}, {2.76f * f, 0.5f * s, 0.4f},
                                  {5.4f * f, 0.25f * s, 0.2f}, {8.93f * f, 0.12f * s, 0.1f}};
        Modes(c, c.left, 0.005f, bell, 0.5f);
        Modes(c, c.left, 0.35f * s, bell, 0.25f);
    };
    r["fire"] = [](Ctx& c) {
        float T = c.Length();
        Swell(c, c.left, 0.0f, 0.6f, BP(300, 0.7f), 1.0f);
        Swell(c, c.left, 0.1f, T - 0.1f, LP(500), 0.7f, 0.5f);
        Grains(c, c.left, 0.05f, T - 0.1f, 40, BP(3000, 3.0f), 0.002f, 0.006f, 0.8f);
    };

    // Ambience.
    r["wind"] = [](Ctx& c) {
        float T = c.Length(), p1 = c.rng.Range(0, kTwoPi), p2 = c.rng.Range(0, kTwoPi);
        Biquad f = BP(600, 1.5f);
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            // The filter is redesigned only every 256 samples, which spares the trigonometry. Its
            // memory is carried over; starting from zero would click at each change.
            if (i % 256 == 0) {
                // The two sines move the centre between 50 and 950 Hz at most.
                Biquad next = BP(500 + 300 * std::sin(kTwoPi * 0.2f * t + p1) + 150 * std::sin(kTwoPi * 0.53f * t + p2), 1.5f);
                next.z1 = f.z1;
                next.z2 = f.z2;
                f = next;
            }
            float gust = 0.6f + 0.4f * std::sin(kTwoPi * 0.31f * t + p2);
            // Half a second of fade at each end; below 1 s in length the wind never reaches full
            // level.
            float fade = std::min({1.0f, t / 0.5f, (T - t) / 0.5f});
            c.left[i] += gust * std::max(0.0f, fade) * f.Run(c.rng.Noise());
        }
    };
    r["drip"] = [](Ctx& c) {
        Tone(c, c.left, 0.01f, 0.04f, 1100, 2300, 0.001f, 0.03f, 1.0f);
        Noise(c, c.left, 0.01f, 0.05f, HP(2000), 0.0005f, 0.01f, 0.2f);
    };
    r["knock"] = [](Ctx& c) {
        // Knocks are 0.18 s apart unless the sound is short: at 0.35 s the gap is 0.1 s and the
        // third falls at 0.22 s.
        float step = std::min(0.18f, c.Length() / 3.5f);
        for (int k = 0; k < 3; ++k) WoodKnock(c, c.left, 0.02f + k * step, 1.0f);
    };

    // Music (stereo) and the chase layers.
    r["music-menu-loop"] = [](Ctx& c) {
        // Am, F, C, G; each chord a quarter of the loop. The render runs past the end into the
        // first chord again, which the loop crossfade folds over the start.
        const int chords[4][3] = {{-12, -9, -5}, {-16, -12, -9}, {-9, -5, -2}, {-14, -10, -7}};
        float len = c.seconds / 4;
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            float l = 0, r2 = 0;
            int idx = static_cast<int>(t / len);
            for (int back = 0; back < 2; ++back) {  // this chord and the fading previous one
                int k = idx - back;
                float local = t - k * len;
                // Rises over 0.4 s and holds until the chord's time is up, then dies with a time
                // constant of 0.25 s. This lets the previous chord ring under the new one.
                float env = std::min(1.0f, local / 0.4f) * (local > len ? std::exp(-(local - len) / 0.25f) : 1.0f);
                // During the first chord the previous index is -1, and -1 % 4 is negative in C++,
                // so this must come before the lookup.
                if (k < 0 || env < 1e-4f) continue;
                const int* ch = chords[k % 4];
                for (int n = 0; n < 3; ++n) {
                    float f = Note(ch[n]);
                    for (int h = 1; h <= 5; ++h) {
                        float amp = env / std::pow(float(h), 1.6f) / 3;
                        // Left is 0.3 percent flat and right 0.3 percent sharp, which widens the
                        // sound. The bass below is identical on both sides and stays in the
                        // centre.
                        l += amp * std::sin(kTwoPi * f * h * 0.997f * t);
                        r2 += amp * std::sin(kTwoPi * f * h * 1.003f * t);
                    }
                }
                float bass = env * 0.5f * std::sin(kTwoPi * Note(ch[0] - 12) * t);
                l += bass;
                r2 += bass;
            }
            c.left[i] += l;
            c.right[i] += r2;
        }
        // A bell melody on the beats, from the chord tones.
        for (int beat = 0; beat * len / 2 < c.Length(); ++beat) {
            const int* ch = chords[(beat / 2) % 4];
            float f = Note(ch[c.rng.Int(3)] + 12);
            // The bell changes sides on each beat; the other side gets it at half the level and 10
            // ms late, like a reflection.
            Bell(c, (beat & 1) ? c.right : c.left, beat * len / 2, f, 0.6f, 0.2f);
            Bell(c, (beat & 1) ? c.left : c.right, beat * len / 2 + 0.01f, f, 0.6f, 0.1f);
        }
    };
    r["music-ambience-loop"] = [](Ctx& c) {
        // The swell and the wind make exactly two cycles per nominal length, so their levels agree
        // where the loop joins.
        float period = c.seconds / 2;
        Biquad wl = LP(400), wr = LP(400);
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate;
            float swell = 0.7f + 0.3f * std::sin(kTwoPi * t / period);
            float l = 0, r2 = 0;
            for (float f : {55.0f, 82.5f, 110.0f})
                for (int h = 1; h <= 6; ++h) {
                    float amp = swell / std::pow(float(h), 1.8f) / 3;
                    l += amp * std::sin(kTwoPi * f * h * t);
                    // The right side is 0.25 Hz sharp in each partial, so the two sides drift in
                    // and out of phase once in four seconds.
                    r2 += amp * std::sin(kTwoPi * (f * h + 0.25f) * t);
                }
            float wmod = 0.5f + 0.5f * std::sin(kTwoPi * t / period + 1.0f);
            c.left[i] += l + 1.5f * wmod * wl.Run(c.rng.Noise());
            c.right[i] += r2 + 1.5f * wmod * wr.Run(c.rng.Noise());
        }
        for (int k = 0; k < 3; ++k) {
            float t = c.rng.Range(0.5f, c.seconds - 1.0f), f = c.rng.Range(600, 1200);
            Modes(c, c.left, t, {{f, 1.5f, 1.0f}, {f * 2.4f, 0.6f, 0.3f}}, 0.08f);
            Modes(c, c.right, t + 0.02f, {{f, 1.5f, 1.0f}, {f * 2.4f, 0.6f, 0.3f}}, 0.06f);
        }
    };
    r["chase-drone-loop"] = [](Ctx& c) {
        // 55 Hz against 55.25 Hz beats once in four seconds; the tremolo is 2 Hz.
        Biquad rumble = LP(120);
        for (size_t i = 0; i < c.frames; ++i) {
            float t = static_cast<float>(i) / kRate, v = 0;
            // Loops whose length is a multiple of 4 s join in phase: 55 Hz makes 220 cycles in
            // that time, 55.25 Hz makes 221 and the tremolo 8, and the harmonics are whole
            // multiples of these.
            for (int h = 1; h <= 10; ++h) v += std::sin(kTwoPi * 55.0f * h * t) / h;
            for (int h = 1; h <= 6; ++h) v += 0.6f * std::sin(kTwoPi * 55.25f * h * t) / h;
            v *= 0.8f + 0.2f * std::sin(kTwoPi * 2.0f * t);
            c.left[i] += v + 3.0f * rumble.Run(c.rng.Noise());
        }
    };
    r["chase-pulse-loop"] = [](Ctx& c) {
        // Heartbeat-like double pulses at 120 per minute.
        for (float t = 0; t < c.Length(); t += 0.5f) {
            Tone(c, c.left, t, 0.15f, 80, 40, 0.002f, 0.12f, 1.0f, 2);
            Tone(c, c.left, t + 0.14f, 0.1f, 70, 40, 0.002f, 0.08f, 0.6f, 2);
            Noise(c, c.left, t + 0.25f, 0.05f, HP(4000), 0.0003f, 0.004f, 0.3f);
        }
    };
    return r;
}

// Built once, on first use, and not changed afterwards, so iterators into it stay valid.
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> r = MakeRecipes();
    return r;
}

float TargetPeak(const std::string& kind) {
    if (kind.rfind("music-", 0) == 0 || kind.rfind("chase-", 0) == 0) return 0.5f;
    if (kind.rfind("ui-", 0) == 0 || kind == "click") return 0.6f;
    // The carpet names must be tested before the step- and jump- prefixes, which would otherwise
    // give the first two 0.7. rfind from position 0 is a prefix test.
    if (kind == "step-carpet" || kind == "jump-carpet" || kind == "land-carpet") return 0.45f;
    if (kind.rfind("step-", 0) == 0 || kind.rfind("jump-", 0) == 0) return 0.7f;
    if (kind == "wind" || kind == "underwater-loop") return 0.5f;
    return 0.8f;
}

}  // namespace

bool KnownKind(const std::string& kind) { return Recipes().count(kind) != 0; }

std::vector<std::string> Kinds() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [k, _] : Recipes()) out.push_back(k);
    return out;
}

bool IsLoopKind(const std::string& kind) {
    // The size test keeps the subtraction from wrapping, and a bare "-loop" does not count.
    return kind.size() > 5 && kind.compare(kind.size() - 5, 5, "-loop") == 0;
}

bool IsStereoKind(const std::string& kind) { return kind.rfind("music-", 0) == 0; }

uint64_t SeedFor(const std::string& name) {
    uint64_t h = 0xcbf29ce484222325ull;
    // FNV-1a over the bytes. Reading them as unsigned matters: where char is signed, bytes above
    // 127 would be sign-extended and give another seed.
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Renders one sound and leaves out untouched when it fails. seconds should be above 0, the bound
// ParseManifest also applies; the same kind, length and seed repeat the same random sequence.
bool Synthesize(const std::string& kind, float seconds, uint64_t seed, Sound& out, std::string& error) {
    auto it = Recipes().find(kind);
    if (it == Recipes().end()) {
        error = "unknown kind '" + kind + "'";
        return false;
    }
    bool loop = IsLoopKind(kind), stereo = IsStereoKind(kind);
    size_t frames = static_cast<size_t>(std::lround(seconds * kRate));
    // The tail lasts a quarter second, or a quarter of a short loop: 0.25 s for a 2 s loop, 0.15 s
    // for a 0.6 s one.
    size_t fade = loop ? std::min<size_t>(kRate / 4, frames / 4) : 0;
    Ctx c;
    c.seconds = seconds;
    c.frames = frames + fade;
    c.rng = Rng(seed);
    c.left.assign(c.frames, 0.0f);
    c.right.assign(stereo ? c.frames : 0, 0.0f);
    it->second(c);

    std::vector<Buf*> channels = {&c.left};
    if (stereo) channels.push_back(&c.right);
    for (Buf* b : channels) {
        if (loop) {
            // The tail past the end is folded over the start: the last sample runs into the first.
            // Linear weights keep repeating parts (pulses, tones) at their level.
            for (size_t i = 0; i < fade; ++i) {
                // The two weights add up to 1. With a fade of 100 frames the start gets 0.005 in
                // the first and 0.995 in the last, so frame 0 is nearly the tail's first sample,
                // which was rendered right after the final frame.
                float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
                (*b)[i] = (*b)[i] * x + (*b)[frames + i] * (1.0f - x);
            }
        } else {
            // One-shots get about half a millisecond of fade-in, short enough to keep an attack
            // sharp, and 10 ms of fade-out. The first and last samples become exactly 0, so
            // neither end clicks.
            size_t in = std::min<size_t>(kRate / 2000, frames), outLen = std::min<size_t>(kRate / 100, frames);
            for (size_t i = 0; i < in; ++i) (*b)[i] *= static_cast<float>(i) / static_cast<float>(in);
            for (size_t i = 0; i < outLen; ++i) (*b)[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(outLen);
        }
        // Drops the tail, which must happen after the fold has read it and before the peak is
        // measured.
        b->resize(frames);
    }
    float peak = 0;
    for (Buf* b : channels)
        for (float v : *b) peak = std::max(peak, std::fabs(v));
    // Near-silence is refused because the gain below would blow it up, and an infinite peak would
    // scale the rest to nothing.
    if (!(peak > 1e-6f) || !std::isfinite(peak)) {
        error = "kind '" + kind + "' made no sound";
        return false;
    }
    // One gain serves both channels, which keeps the stereo balance. A peak of 2.5 with a target
    // of 0.8 gives a gain of 0.32.
    float gain = TargetPeak(kind) / peak;
    out.channels = stereo ? 2 : 1;
    out.samples.assign(frames * out.channels, 0.0f);
    // Channels are interleaved: in stereo, frame 3 goes to samples 6 (left) and 7 (right).
    for (size_t i = 0; i < frames; ++i)
        for (int ch = 0; ch < out.channels; ++ch) out.samples[i * out.channels + ch] = (*channels[ch])[i] * gain;
    return true;
}

}  // namespace SoundGen
