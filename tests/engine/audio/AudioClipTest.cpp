/*
 * Decodes WAV and Ogg Vorbis bytes built in memory and checks the clip's shape and samples, or the
 * reason given when decoding fails. Decode reports through its error string, while Create and
 * Resources::Load report through the Debug log, which is shared and so is cleared before errors
 * are counted. The resource tests write small files into two temporary roots and load them through
 * a Runtime that has an AudioWorld, telling the files apart by sample rate.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AudioTestUtil.h"
#include "SilentVorbis.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

using namespace Engine;
using AudioTest::Wav;

namespace {

// Takes ints so that the tables can write values above 127 plainly; the cast keeps the low eight
// bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> b;
    for (int x : v) b.push_back(static_cast<uint8_t>(x));
    return b;
}

// memcpy takes the bit pattern of the float, where a cast would convert its value.
std::vector<uint8_t> Floats32(std::initializer_list<float> v) {
    std::vector<uint8_t> b;
    for (float f : v) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        AudioTest::Put32(b, u);
    }
    return b;
}

// The low word goes first, as WAV data is little-endian.
std::vector<uint8_t> Floats64(std::initializer_list<double> v) {
    std::vector<uint8_t> b;
    for (double d : v) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        AudioTest::Put32(b, static_cast<uint32_t>(u));
        AudioTest::Put32(b, static_cast<uint32_t>(u >> 32));
    }
    return b;
}

// The expected samples are interleaved, so they hold channels values for each frame.
struct WavCase {
    const char* name;
    std::vector<uint8_t> file;
    int channels, frequency;
    std::vector<float> samples;
};

}  // namespace

// Integer formats are divided by half their range, so the lowest value gives exactly -1 and the
// highest stays just under 1. 8-bit data is unsigned around 128: 192 gives (192 - 128) / 128 =
// 0.5. In 24 bits, the bytes 00 00 40 are 0x400000, and 0x400000 / 0x800000 = 0.5; FF FF FF is -1,
// one step below zero. A file without samples is valid and gives an empty clip.
TEST(AudioClipWav, DecodesEverySampleFormat) {
    const WavCase cases[] = {
        {"pcm8", Wav(1, 1, 8000, 8, Bytes({128, 255, 0, 192})), 1, 8000, {0.0f, 127 / 128.0f, -1.0f, 0.5f}},
        {"pcm16", Wav(1, 1, 44100, 16, AudioTest::Pcm16({0, 16384, -32768, 32767})), 1, 44100,
         {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
        {"pcm16 stereo", Wav(1, 2, 22050, 16, AudioTest::Pcm16({16384, -16384, 8192, 0})), 2, 22050,
         {0.5f, -0.5f, 0.25f, 0.0f}},
        {"pcm24", Wav(1, 1, 48000, 24, Bytes({0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF})), 1, 48000,
         {0.5f, -1.0f, -1 / 8388608.0f}},
        {"pcm32", Wav(1, 1, 48000, 32, Bytes({0, 0, 0, 0x40, 0, 0, 0, 0x80})), 1, 48000, {0.5f, -1.0f}},
        {"float32", Wav(3, 1, 32000, 32, Floats32({0.25f, -0.75f, 1.0f})), 1, 32000, {0.25f, -0.75f, 1.0f}},
        {"float64", Wav(3, 2, 32000, 64, Floats64({0.125, -0.5})), 2, 32000, {0.125f, -0.5f}},
        {"extensible pcm16", Wav(1, 1, 16000, 16, AudioTest::Pcm16({-16384, 16384}), true), 1, 16000, {-0.5f, 0.5f}},
        {"extensible float", Wav(3, 1, 16000, 32, Floats32({0.5f}), true), 1, 16000, {0.5f}},
        {"no samples", Wav(1, 1, 8000, 16, {}), 1, 8000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::Decode("c", c.file, error);
        // Ends the test here on failure, because the checks below dereference the clip.
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        // samples() counts frames: the four values of the 16-bit stereo case make two.
        EXPECT_EQ(clip->samples(), static_cast<int>(c.samples.size()) / c.channels);
        ASSERT_EQ(clip->data().size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->data()[i], c.samples[i], 1e-6f) << i;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->samples()) / c.frequency);
    }
}

TEST(AudioClipWav, SkipsOtherChunksAndPadding) {
    // A 'LIST' chunk of odd size (padded) before fmt and data.
    std::vector<uint8_t> plain = Wav(1, 1, 8000, 16, AudioTest::Pcm16({16384}));
    // The first 12 bytes are the RIFF tag, its size and the WAVE tag; the chunks start after them.
    // The copied RIFF size does not count the 12 bytes inserted next.
    std::vector<uint8_t> file(plain.begin(), plain.begin() + 12);
    AudioTest::PutTag(file, "LIST");
    // The size says 3 though four bytes follow, since the pad byte is not counted. A reader that
    // did not step over it would look for 'fmt ' one byte too early.
    AudioTest::Put32(file, 3);
    file.insert(file.end(), {'a', 'b', 'c', 0});
    file.insert(file.end(), plain.begin() + 12, plain.end());
    std::string error;
    auto clip = AudioClip::Decode("c", file, error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->samples(), 1);
    EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
}

TEST(AudioClipWav, RejectsBadFilesWithAReason) {
    auto good = Wav(1, 1, 8000, 16, AudioTest::Pcm16({1, 2}));
    auto truncated = good;
    // Drops one 16-bit sample while the data chunk still declares both.
    truncated.resize(truncated.size() - 2);
    auto notWave = good;
    // Offset 8 holds the form type, after the RIFF tag and the size.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    std::vector<uint8_t> noFmt = {'R', 'I', 'F', 'F', 12, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
    // 12 bytes of file header and 24 of the fmt chunk, so the cut falls right before 'data'.
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    struct Bad {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    } cases[] = {
        {"empty", {}, "empty"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an Ogg"},
        {"not WAVE", notWave, "not a RIFF/WAVE"},
        {"no fmt", noFmt, "no 'fmt ' chunk"},
        {"no data", noData, "no 'data' chunk"},
        {"ADPCM", Wav(2, 1, 8000, 4, Bytes({0, 0})), "unsupported sample format 2"},
        {"12-bit", Wav(1, 1, 8000, 12, Bytes({0, 0})), "unsupported sample format 1 with 12 bits"},
        {"no channels", Wav(1, 0, 8000, 16, {}), "no channels"},
        {"no rate", Wav(1, 1, 0, 16, {}), "no sample rate"},
        {"data past the end", truncated, "runs past the end"},
        {"partial frame", Wav(1, 2, 8000, 16, Bytes({0, 0, 0, 0, 0, 0})), "partial frame"},
    };
    // Each file must give no clip and an error containing its reason. The last one has 6 bytes
    // where a stereo 16-bit frame takes 4, which leaves half a frame over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioClip::Decode("c", c.file, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Vorbis decodes in blocks, so lengths such as 1 or 1000 show that the clip is cut to the exact
// sample count and not left at a block's end.
TEST(AudioClipOgg, DecodesChannelsRateAndExactLength) {
    struct Case {
        int channels, rate, samples;
    } cases[] = {{1, 44100, 1000}, {2, 22050, 3000}, {2, 48000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        std::string error;
        auto clip = AudioClip::Decode("o", AudioTest::SilentVorbis(c.channels, c.rate, c.samples), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->samples(), c.samples);
        for (float v : clip->data()) ASSERT_EQ(v, 0.0f);
    }
}

// Losing even the last 3 bytes must fail the whole decode; a shortened clip would not do.
TEST(AudioClipOgg, DamagedStreamsAreErrors) {
    auto good = AudioTest::SilentVorbis(1, 44100, 500);
    auto cutTail = good;
    cutTail.resize(good.size() - 3);
    auto cutMore = good;
    cutMore.resize(good.size() - 20);
    auto badHeader = good;
    // Flipping all eight bits changes the byte whatever it held.
    badHeader[60] ^= 0xFF;
    for (const auto* file : {&cutTail, &cutMore, &badHeader}) {
        std::string error;
        EXPECT_FALSE(AudioClip::Decode("o", *file, error));
        EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
    }
}

// 300 values in 2 channels are 150 frames, and 150 / 100 Hz is 1.5 seconds. Three values cannot
// fill whole stereo frames. Each of the three refusals returns null and logs one error.
TEST(AudioClipCreate, ChecksTheShape) {
    Debug::Clear();
    auto ok = AudioClip::Create("made", 2, 100, std::vector<float>(300, 0.25f));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name(), "made");
    EXPECT_EQ(ok->samples(), 150);
    EXPECT_FLOAT_EQ(ok->length(), 1.5f);
    EXPECT_FALSE(AudioClip::Create("odd", 2, 100, std::vector<float>(3)));
    EXPECT_FALSE(AudioClip::Create("nochannels", 0, 100, {}));
    EXPECT_FALSE(AudioClip::Create("norate", 1, 0, {}));
    EXPECT_EQ(Debug::ErrorCount(), 3);
}

// Clip files are found under the assets root first, then under the generated-assets root.
class AudioClipResources : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeOptions ro;
        ro.assetsRoot = assets.path().string();
        rt = std::make_unique<Runtime>(ro);
        AudioOptions ao;
        ao.output = AudioOptions::Output::Silent;
        ao.generatedAssetsRoot = generated.path().string();
        rt->AddModule(std::make_unique<AudioWorld>(ao));
        // Whatever the setup logged must not count in the tests.
        Debug::Clear();
    }
    // A one-sample clip whose rate tells where it came from.
    static void Put(const std::filesystem::path& file, int rate) {
        AudioTest::WriteFile(file, Wav(1, 1, rate, 16, AudioTest::Pcm16({100})));
    }
    // Declared before rt, so the folders are destroyed after the runtime that reads from them.
    AudioTest::TempDir assets, generated;
    std::unique_ptr<Runtime> rt;
};

// both.wav exists under both roots and must come from assets, at rate 1000. A path without
// extension finds a .wav or an .ogg, and a leading slash makes no difference.
TEST_F(AudioClipResources, LooksInAssetsThenGenerated) {
    Put(assets.path() / "sounds/both.wav", 1000);
    Put(generated.path() / "sounds/both.wav", 2000);
    Put(generated.path() / "sounds/made.wav", 3000);
    Put(assets.path() / "sounds/authored.wav", 4000);
    AudioTest::WriteFile(generated.path() / "sounds/vorbis.ogg", AudioTest::SilentVorbis(1, 5000, 10));
    struct Case {
        const char* path;
        int rate;
    } cases[] = {{"sounds/both.wav", 1000},   {"sounds/made.wav", 3000}, {"sounds/authored.wav", 4000},
                 {"sounds/made", 3000},       {"sounds/vorbis", 5000},   {"/sounds/made.wav", 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency(), c.rate);
    }
    // Compares the returned pointers, so equal contents in two clips would not pass.
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/made.wav"), Resources::Load<AudioClip>("sounds/made"))
        << "one cached clip for both spellings";
    // The name is the file name without folder and extension.
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/made.wav")->name(), "made");
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(AudioClipResources, MissingAndBrokenFilesAreLoggedErrors) {
    // The file starts with the RIFF tag but ends before the 12 bytes of header are complete.
    AudioTest::WriteFile(assets.path() / "sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    EXPECT_FALSE(Resources::Load<AudioClip>("sounds/nothing.wav"));
    ASSERT_EQ(Debug::ErrorCount(), 1);
    // Refers into the log, so it is used before the next Load adds an entry.
    const std::string& missing = Debug::Entries().back().message;
    EXPECT_NE(missing.find("sounds/nothing.wav"), std::string::npos) << missing;
    // The message must also name the second root, which shows that it was searched too.
    EXPECT_NE(missing.find(generated.path().string()), std::string::npos) << missing;
    EXPECT_FALSE(Resources::Load<AudioClip>("sounds/broken.wav"));
    ASSERT_EQ(Debug::ErrorCount(), 2);
    EXPECT_NE(Debug::Entries().back().message.find("not a RIFF/WAVE"), std::string::npos);
}
