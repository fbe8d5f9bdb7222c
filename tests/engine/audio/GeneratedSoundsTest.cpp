// The placeholder sounds that tools/soundgen makes at build time: every manifest entry loads
// through the clip loader from the generated-assets root, with the listed length and shape,
// and the generator makes the same bytes again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "AudioTestUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

#if defined(HH_SOUNDGEN) && defined(HH_GENERATED_ASSETS_ROOT)

using namespace Engine;

namespace {

// Built from the source root, so the tests do not depend on the working directory.
const std::string kManifest = std::string(HH_SOURCE_DIR) + "/tools/soundgen/sounds.txt";

struct Entry {
    std::string id, file, kind;
    float seconds = 0;
};

// Cuts each line at '#' and keeps it only if all four fields parse, so blank and comment lines
// drop out. So does a malformed line, without a message, and a manifest that cannot be opened
// gives an empty list.
std::vector<Entry> ReadManifest() {
    std::ifstream in(kManifest);
    std::vector<Entry> out;
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream f(line);
        Entry e;
        if (f >> e.id >> e.file >> e.kind >> e.seconds) out.push_back(e);
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length test must come first: with a longer tail the unsigned subtraction would wrap and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be decoded. -1 stands for
    // a shell that did not exit normally, and no test expects that value.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(GeneratedSounds, EveryManifestEntryLoadsWithItsShape) {
    auto entries = ReadManifest();
    // Without this an unreadable manifest would give no entries, and the loop below would pass
    // without checking anything.
    ASSERT_GT(entries.size(), 100u);
    EXPECT_EQ(AudioOptions::DefaultGeneratedAssetsRoot(), HH_GENERATED_ASSETS_ROOT);

    // The ordinary assets root is an empty folder, so the clips have to come from the generated
    // one.
    AudioTest::TempDir emptyAssets;
    RuntimeOptions ro;
    ro.assetsRoot = emptyAssets.path().string();
    Runtime rt(ro);
    AudioOptions ao;
    ao.output = AudioOptions::Output::Silent;  // the default generated-assets root
    rt.AddModule(std::make_unique<AudioWorld>(ao));
    // Drops whatever startup logged, so the count at the end covers only the loads.
    Debug::Clear();

    for (const auto& e : entries) {
        SCOPED_TRACE(e.file);
        auto clip = Resources::Load<AudioClip>("sounds/" + e.file);
        ASSERT_TRUE(clip);
        // The two traits are independent: the suffix of the kind decides looping and its prefix
        // decides stereo.
        bool loop = EndsWith(e.kind, "-loop"), stereo = e.kind.rfind("music-", 0) == 0;
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), stereo ? 2 : 1);
        // Rounded to the nearest frame, and counted per channel: 0.25 s gives 11025 for mono and
        // stereo alike.
        EXPECT_EQ(clip->samples(), static_cast<int>(std::lround(e.seconds * 44100)));
        const auto& d = clip->data();
        float peak = 0, maxStep = 0;
        int ch = clip->channels();
        for (size_t i = 0; i < d.size(); ++i) {
            peak = std::max(peak, std::fabs(d[i]));
            // Samples are interleaved, so the previous one of the same channel lies ch places
            // back. The first frame has no predecessor and is skipped.
            if (i >= static_cast<size_t>(ch)) maxStep = std::max(maxStep, std::fabs(d[i] - d[i - ch]));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        for (int c = 0; c < ch; ++c) {
            // The jump a listener would hear when playback wraps from the last frame to the first.
            // For a loop it may be no larger than the biggest step already inside the clip.
            float seam = std::fabs(d[static_cast<size_t>(c)] - d[d.size() - ch + c]);
            if (loop) {
                EXPECT_LE(seam, maxStep) << "the end runs into the start";
            }
            else EXPECT_LT(std::fabs(d[d.size() - ch + c]), 1e-3f) << "a one-shot ends in silence";
        }
    }
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST(GeneratedSounds, TheGeneratorRepeatsItselfExactly) {
    AudioTest::TempDir again;
    ASSERT_EQ(RunCommand(std::string(HH_SOUNDGEN) + " " + kManifest + " " + again.path().string() + " > /dev/null"), 0);
    for (const auto& e : ReadManifest()) {
        SCOPED_TRACE(e.file);
        auto built = AudioTest::ReadFile(std::filesystem::path(HH_GENERATED_ASSETS_ROOT) / "sounds" / e.file);
        // ReadFile gives an empty result for a missing file, so two missing files would compare
        // equal without this check.
        ASSERT_FALSE(built.empty());
        EXPECT_TRUE(built == AudioTest::ReadFile(again.path() / e.file));
    }
}

TEST(GeneratedSounds, TheGeneratorRejectsABadManifest) {
    AudioTest::TempDir dir;
    std::string bad =
        "# comment\n"
        "ok      a.wav        click      0.1\n"
        "short   b.wav        click\n"
        "kind    c.wav        kazoo      0.1\n"
        "len     d.wav        click      -1\n"
        "again   a.wav        click      0.1\n"
        "escape  ../e.wav     click      0.1\n"
        "ext     f.mp3        click      0.1\n";
    auto manifest = dir.path() / "bad.txt";
    AudioTest::WriteFile(manifest, std::vector<uint8_t>(bad.begin(), bad.end()));
    auto log = dir.path() / "log.txt";
    auto out = dir.path() / "out";
    // The generator's error stream goes to the log file, and the exit code tells the cases apart:
    // 1 for a bad manifest, 2 for missing arguments.
    EXPECT_EQ(RunCommand(std::string(HH_SOUNDGEN) + " " + manifest.string() + " " + out.string() + " 2> " + log.string()), 1);
    auto text = AudioTest::ReadFile(log);
    std::string message(text.begin(), text.end());
    for (const char* expected : {"line 3: expected", "line 4: unknown kind 'kazoo'", "line 5: seconds '-1'",
                                 "line 6: file 'a.wav' is listed twice", "line 7: file '../e.wav'", "line 8: file 'f.mp3'"})
        EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
    EXPECT_FALSE(std::filesystem::exists(out / "a.wav")) << "nothing is written from a bad manifest";
    EXPECT_EQ(RunCommand(std::string(HH_SOUNDGEN) + " 2> /dev/null"), 2);
}

#endif
