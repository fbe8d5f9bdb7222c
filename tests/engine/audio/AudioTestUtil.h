/*
 * Builds audio test input in memory and measures sample output. Wav assembles a byte image with
 * the little-endian Put helpers around raw sample bytes, which Pcm16 can supply, and WriteFile and
 * ReadFile move byte images to and from disk. Sine needs no file and hands its samples straight to
 * a clip, while Rms reduces interleaved stereo to one level per channel. The helpers share no
 * state, so tests may call them in any order.
 */
#pragma once
// Helpers for the audio tests: temp folders, WAV images, test clips and level meters.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/TempDir.h"
#include "engine/audio/AudioClip.h"

namespace AudioTest {

using ::TempDir;

inline void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, not an error, so a caller that needs the
// file must check for emptiness.
inline std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A RIFF/WAVE image: a fmt chunk (format tag, channels, rate, bits; extensible when asked) and a
// data chunk holding the given raw bytes.
inline std::vector<uint8_t> Wav(uint16_t format, int channels, int rate, int bits, const std::vector<uint8_t>& data,
                                bool extensible = false) {
    std::vector<uint8_t> fmt;
    // In the extensible form the real format tag moves to the sub-format field further down.
    Put16(fmt, extensible ? 0xFFFE : format);
    Put16(fmt, static_cast<uint32_t>(channels));
    Put32(fmt, static_cast<uint32_t>(rate));
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4, and so 176400 bytes per second at 44100
    // Hz.
    int block = channels * bits / 8;
    Put32(fmt, static_cast<uint32_t>(rate * block));
    Put16(fmt, static_cast<uint32_t>(block));
    Put16(fmt, static_cast<uint32_t>(bits));
    if (extensible) {
        // Counts the extension bytes that follow: 2 for the valid bits, 4 for the channel mask and
        // 16 for the GUID. The chunk grows from 16 to 40 bytes.
        Put16(fmt, 22);
        Put16(fmt, static_cast<uint32_t>(bits));
        Put32(fmt, 0);
        Put16(fmt, format);  // sub-format GUID: the tag, then the fixed tail
        const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), tail, tail + 14);
    }
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // Counts everything after this field, the pad byte included. A 16-byte fmt chunk and 3 data
    // bytes give 4 + 8 + 16 + 8 + 3 + 1 = 40.
    Put32(b, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size() + (data.size() & 1)));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, static_cast<uint32_t>(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    // RIFF chunks are padded to an even length, but the data chunk's own size leaves the pad out.
    if (data.size() & 1) b.push_back(0);
    return b;
}

inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& s) {
    std::vector<uint8_t> b;
    for (int16_t v : s) Put16(b, static_cast<uint16_t>(v));
    return b;
}

// A mono sine clip at the given rate.
inline std::shared_ptr<Engine::AudioClip> Sine(float seconds, float hz = 440.0f, int rate = 48000, float amp = 0.5f,
                                               const std::string& name = "sine") {
    size_t n = static_cast<size_t>(seconds * static_cast<float>(rate));
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = amp * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return Engine::AudioClip::Create(name, 1, rate, std::move(s));
}

struct Levels {
    double left = 0, right = 0;  // RMS per channel
    double total() const { return std::sqrt(left * left + right * right); }
};

// Takes interleaved left/right samples and ignores an odd last one. {1, 0, -1, 0} gives left 1 and
// right 0; empty input returns zeros before the division by the frame count.
inline Levels Rms(const std::vector<float>& stereo) {
    Levels l;
    size_t frames = stereo.size() / 2;
    if (frames == 0) return l;
    for (size_t i = 0; i < frames; ++i) {
        l.left += static_cast<double>(stereo[2 * i]) * stereo[2 * i];
        l.right += static_cast<double>(stereo[2 * i + 1]) * stereo[2 * i + 1];
    }
    l.left = std::sqrt(l.left / static_cast<double>(frames));
    l.right = std::sqrt(l.right / static_cast<double>(frames));
    return l;
}

}  // namespace AudioTest
