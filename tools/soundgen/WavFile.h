#pragma once
// 16-bit PCM WAV output.
#include <string>
#include <vector>

namespace SoundGen {

// Writes interleaved samples in [-1, 1]; false with the reason in error. The file appears whole
// or not at all (written beside it, then renamed).
bool WriteWav(const std::string& path, int channels, int rate, const std::vector<float>& interleaved,
              std::string& error);

}  // namespace SoundGen
