#pragma once
// The recipes of the placeholder sounds. Each kind is a small procedural synthesis (filtered
// noise bursts, decaying partials, formant voices, additive pads). Everything is deterministic:
// the same kind, length and seed give the same samples on every run.
//   Kinds ending in "-loop" loop cleanly: the end runs into the start (crossfaded tail).
//   Kinds starting with "music-" are stereo; all others are mono.
#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen {

constexpr int kRate = 44100;

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved, peak-normalised, length = seconds × kRate frames
};

bool KnownKind(const std::string& kind);
std::vector<std::string> Kinds();
bool IsLoopKind(const std::string& kind);
bool IsStereoKind(const std::string& kind);

// A seed from a file name (FNV-1a), so every file differs and never changes.
uint64_t SeedFor(const std::string& name);

// False with the reason in error when the kind is unknown or the recipe made silence.
bool Synthesize(const std::string& kind, float seconds, uint64_t seed, Sound& out, std::string& error);

}  // namespace SoundGen
