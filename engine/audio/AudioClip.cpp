/*
 * Turns WAV and Ogg Vorbis files into clips of interleaved float samples and registers that path
 * as the Resources loader for AudioClip. A request by asset path goes to LoadClipAsset, which
 * finds a file under one of two roots and hands it to LoadFile; that reads the bytes, and Decode
 * picks a decoder from the first four of them. Failures travel up as a null clip with a reason in
 * error, and LoadClipAsset logs it. Create is the separate entry for samples made in code and does
 * its own checks.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioWorld.h"
#include "engine/audio/VorbisDecode.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

// Bytes are put together by hand, lowest first, so the result depends neither on the host's byte
// order nor on the alignment of p. The caller must have checked that the bytes exist.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Walks the chunk list once to find the format and the samples, checks that they agree, then
// converts to float. On failure channels and frequency may already hold values from the file, so
// callers must ignore them unless the result is true.
bool DecodeWav(const std::vector<uint8_t>& b, int& channels, int& frequency, std::vector<float>& out,
               std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    const uint8_t* fmt = nullptr;
    uint32_t fmtSize = 0;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    size_t pos = 12;
    // Chunks may come in any order, and unknown ones are skipped. The first of each kind wins.
    // Fewer than 8 bytes left cannot hold a chunk header, so they end the walk without an error.
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        uint32_t size = U32(chunk + 4);
        size_t bodyStart = pos + 8;
        // Compared against the bytes that remain rather than as bodyStart + size, which could wrap
        // where size_t is 32 bits wide. Once this passes, fmt and data can be read up to their
        // sizes without further bounds checks.
        if (size > b.size() - bodyStart) {
            error = std::string("the '") + std::string(reinterpret_cast<const char*>(chunk), 4) +
                    "' chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !fmt) {
            fmt = chunk + 8;
            fmtSize = size;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            dataSize = size;
        }
        // An odd size is followed by one pad byte that size does not count: a 5-byte body starting
        // at 20 puts the next chunk at 26, not 25.
        pos = bodyStart + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!fmt) {
        error = "no 'fmt ' chunk";
        return false;
    }
    if (!data) {
        error = "no 'data' chunk";
        return false;
    }
    if (fmtSize < 16) {
        error = "the 'fmt ' chunk is too short";
        return false;
    }
    uint16_t format = U16(fmt);
    channels = U16(fmt + 2);
    // A rate too large for int comes out negative here and is turned down by the test for a
    // positive rate below.
    frequency = static_cast<int>(U32(fmt + 4));
    uint16_t blockAlign = U16(fmt + 12);
    uint16_t bits = U16(fmt + 14);
    if (format == kFormatExtensible) {
        if (fmtSize < 40) {
            error = "the extensible 'fmt ' chunk is too short";
            return false;
        }
        // The extensible header keeps the real format code further in, at offset 24. The 40-byte
        // check above must come first, as a plain 16-byte chunk ends before it.
        format = U16(fmt + 24);  // first two bytes of the sub-format GUID
    }
    if (channels <= 0) {
        error = "no channels";
        return false;
    }
    if (frequency <= 0) {
        error = "no sample rate";
        return false;
    }
    bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcm && !flt) {
        error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
        return false;
    }
    int bytes = bits / 8;
    // Besides catching inconsistent headers, this makes blockAlign at least 1, which the division
    // below relies on. Stereo 16-bit must give 2 * 2 = 4.
    if (blockAlign != bytes * channels) {
        error = "block alignment " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                " channels of " + std::to_string(bits) + " bits";
        return false;
    }
    size_t frames = dataSize / blockAlign;
    if (frames * blockAlign != dataSize) {
        error = "the 'data' chunk holds a partial frame";
        return false;
    }
    size_t count = frames * channels;
    out.resize(count);
    const uint8_t* p = data;
    float* o = out.data();
    // One loop per sample format, so the inner loop does no per-sample dispatch.
    if (pcm && bits == 16) {
        // The cast to int16_t brings back the sign: bytes 00 80 read as 32768, become -32768 and
        // give -1.0. The largest sample, 32767, stays just below 1.
        for (size_t i = 0; i < count; ++i, p += 2) o[i] = static_cast<int16_t>(U16(p)) / 32768.0f;
        return true;  // integer samples are always finite
    }
    if (pcm && bits == 8) {
        // 8-bit WAV samples are unsigned with silence at 128, so 0 gives -1.0, 128 gives 0 and 255
        // gives 127 / 128.
        for (size_t i = 0; i < count; ++i) o[i] = (static_cast<int>(p[i]) - 128) / 128.0f;
        return true;
    }
    if (pcm && bits == 24) {
        for (size_t i = 0; i < count; ++i, p += 3) {
            // The three bytes go into the top of a 32-bit word, so that the shift back down by 8
            // copies the sign bit. FF FF FF becomes FFFFFF00 and then -1, where filling the low
            // bytes directly would give 16777215.
            int32_t s = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                             (static_cast<uint32_t>(p[2]) << 24)) >> 8;
            o[i] = s / 8388608.0f;
        }
        return true;
    }
    if (pcm) {
        // The division is done in double, since a float cannot hold every 32-bit integer; rounding
        // to float happens once, at the end.
        for (size_t i = 0; i < count; ++i, p += 4)
            o[i] = static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
        return true;
    }
    for (size_t i = 0; i < count; ++i, p += bytes) {
        float v = 0;
        if (bits == 32) {
            uint32_t u = U32(p);
            std::memcpy(&v, &u, 4);
        } else {
            // memcpy moves the bit pattern into the double without breaking the aliasing rules a
            // pointer cast would.
            uint64_t u = static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
            double d;
            std::memcpy(&d, &u, 8);
            v = static_cast<float>(d);
        }
        // Float files can carry NaN or infinity, which would spread through any sum they are mixed
        // into, so such samples become silence.
        o[i] = std::isfinite(v) ? v : 0.0f;
    }
    return true;
}

// Asks the current audio world first so that its configured root wins; clips can also be loaded
// when there is no world, and then the default root applies.
std::string GeneratedRoot() {
    if (auto* w = AudioWorld::Current()) return w->options().generatedAssetsRoot;
    return AudioOptions::DefaultGeneratedAssetsRoot();
}

// Resources' loader for clips: the assets root first, then the generated-assets root.
std::shared_ptr<Asset> LoadClipAsset(const std::string& path, std::type_index) {
    namespace fs = std::filesystem;
    std::string generated = GeneratedRoot();
    auto candidates = [&generated](const std::string& name) {
        std::vector<std::string> files = {Resources::FullPath(name)};
        if (!generated.empty()) files.push_back((fs::path(generated) / name).string());
        return files;
    };
    auto exists = [](const std::string& file) {
        std::error_code ec;
        return fs::is_regular_file(file, ec);
    };
    // The extension loop is the outer one, so a .wav under either root is preferred to an .ogg
    // under the first. The load then goes back through Resources with the full name and reaches
    // the other branch.
    if (fs::path(path).extension().empty()) {
        // "sounds/step" is "sounds/step.wav" (or .ogg): one cached clip for both spellings.
        for (const char* ext : {".wav", ".ogg"})
            for (const auto& file : candidates(path + ext))
                if (exists(file)) return Resources::Load<AudioClip>(path + ext);
    } else {
        // The first file that exists decides. If it fails to decode, the load fails with its error
        // logged, and the copy under the second root is not tried in its place.
        for (const auto& file : candidates(path)) {
            if (!exists(file)) continue;
            std::string error;
            auto clip = AudioClip::LoadFile(file, error);
            if (!clip) {
                Debug::LogError("AudioClip: " + file + ": " + error);
                return nullptr;
            }
            return clip;
        }
    }
    std::string where = Resources::FullPath("");
    if (!generated.empty()) where += " or " + generated;
    Debug::LogError("AudioClip: '" + path + "' was not found under " + where);
    return nullptr;
}

// Runs during static initialization, so the loader is registered without any call from outside.
// The variable exists just to trigger the lambda.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(typeid(AudioClip), &LoadClipAsset);
    return true;
}();

}  // namespace

// An empty sample vector passes the frame check and gives a clip of length 0. With 2 channels, 7
// samples are refused because the last frame would be half filled.
std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int channels, int frequency,
                                             std::vector<float> interleaved) {
    if (channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip.Create '" + name + "': channels and frequency must be positive");
        return nullptr;
    }
    if (interleaved.size() % static_cast<size_t>(channels) != 0) {
        Debug::LogError("AudioClip.Create '" + name + "': " + std::to_string(interleaved.size()) +
                        " samples are not a whole number of " + std::to_string(channels) + "-channel frames");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->set_name(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->data_ = std::move(interleaved);
    return clip;
}

// The content decides the format, not the file name, so an Ogg file named .wav still decodes.
// Samples go into a local vector first, and no clip is made unless the decoder succeeds.
std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                             std::string& error) {
    int channels = 0, frequency = 0;
    std::vector<float> samples;
    bool ok = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        ok = DecodeWav(bytes, channels, frequency, samples, error);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        ok = DecodeVorbis(bytes.data(), bytes.size(), channels, frequency, samples, error);
    } else {
        error = bytes.empty() ? "the file is empty" : "neither a WAV nor an Ogg Vorbis file";
    }
    if (!ok) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->set_name(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->data_ = std::move(samples);
    return clip;
}

// The stream opens at its end so that tellg gives the size, and must be moved back to 0 before
// reading. The clip is named after the file without directory or extension.
std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& fullPath, std::string& error) {
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    // One block read of the whole file.
    std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot be read";
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and goes on to Decode, which reports it as empty rather than
    // unreadable.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot be read";
        return nullptr;
    }
    return Decode(std::filesystem::path(fullPath).stem().string(), bytes, error);
}

}  // namespace Engine
