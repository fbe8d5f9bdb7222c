/*
 * Builds a complete 16-bit PCM WAV image in memory, then puts it on disk in two steps. Header
 * fields and samples go through the same low-byte-first appenders, so the result does not depend
 * on the host's byte order. The finished bytes go to a temporary name beside the target, which is
 * then renamed over it.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace SoundGen {

namespace {
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

bool WriteWav(const std::string& path, int channels, int rate, const std::vector<float>& s, std::string& error) {
    uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    Tag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 × 2 × 2 = 176400.
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint32_t>(channels * 2));
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, dataBytes);
    for (float v : s) {
        // Clamping comes before the narrowing, so 1.5 is stored as 32767 instead of wrapping; 0.5
        // becomes 16384.
        long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string tmp = path + ".part";
    {
        // The inner scope closes the stream before the rename, which Windows would refuse on an
        // open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot rename " + tmp + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace SoundGen
