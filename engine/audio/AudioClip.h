#pragma once
// Decoded sound data: interleaved float samples in [-1, 1], shared by every source that plays it.
// Loaded by path from WAV (PCM 8/16/24/32-bit, float 32/64-bit) or Ogg Vorbis files through
// Resources; clip files are looked up under the assets root, then under the generated-assets
// root (see AudioOptions::generatedAssetsRoot), and a path without extension tries .wav then .ogg.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    // A clip from interleaved samples; null (and an error logged) when channels or frequency are
    // not positive or the sample count is not a whole number of frames.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int channels, int frequency,
                                             std::vector<float> interleaved);
    // Decodes a WAV or Ogg Vorbis file image; null with the reason in error.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                             std::string& error);
    // Reads and decodes a file; null with the reason in error.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& fullPath, std::string& error);

    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    double lengthSeconds() const { return frequency_ > 0 ? static_cast<double>(samples()) / frequency_ : 0.0; }
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size() / channels_) : 0; }  // per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const std::vector<float>& data() const { return data_; }

private:
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<float> data_;
};

}  // namespace Engine
