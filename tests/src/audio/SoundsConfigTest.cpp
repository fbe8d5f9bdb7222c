// The sound configuration: lookups, variant choice, and the authored file with every sound
// the game plays by id.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "AudioFixture.h"
#include "engine/core/Asset.h"

using namespace AudioTests;
using GameCore::AudioData;

// Draws variants and looks up ids on data built in memory, then loads the authored configuration
// and compares it with the manifest text file in both directions. Tests that draw or load start
// the engine harness first, because the random source and the resource loader live in it. The last
// test takes what Manifest() parsed as its reference: the configuration may name nothing outside
// it, and only ids with certain prefixes may be absent from the configuration.
TEST(AudioData, VariantsNeverRepeatBackToBack) {
    struct Case {
        const char* name;
        int clips;
    } cases[] = {{"two clips", 2}, {"three clips", 3}, {"five clips", 5}};
    Engine::Testing::EngineHarness h;  // the engine's random source
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioData d;
        for (int i = 0; i < c.clips; ++i) d.clips.push_back(Tone(0.1f, 200.0f + 100.0f * static_cast<float>(i)));
        std::set<Engine::AudioClip*> seen;
        // The first draw happens outside the loop so that all 200 later ones have a predecessor.
        // It is not put into the set, which has to fill from the loop alone.
        auto previous = d.RandomClip();
        for (int i = 0; i < 200; ++i) {
            auto next = d.RandomClip();
            // Pointers are compared, so this is about the same clip object. With two clips the
            // rule forces strict alternation.
            ASSERT_NE(next, previous);
            // The remembered index must point at the clip just handed out, since the next draw has
            // to avoid it.
            EXPECT_EQ(next, d.clips[static_cast<size_t>(d.previousRandomIndex)]);
            seen.insert(next.get());
            previous = next;
        }
        // If draws spread evenly over the other clips, one of five is missed 200 times with a
        // chance near 0.75 to the power 200, so this does not fail by bad luck.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.clips)) << "every variant comes up";
    }
}

TEST(AudioData, OneClipOrNone) {
    Engine::Testing::EngineHarness h;
    AudioData d;
    EXPECT_EQ(d.RandomClip(), nullptr);
    EXPECT_EQ(d.Clip(), nullptr);
    EXPECT_EQ(d.GetClip(3), nullptr);
    d.clips = {Tone(0.1f)};
    EXPECT_EQ(d.RandomClip(), d.clips[0]);
    EXPECT_EQ(d.RandomClip(), d.clips[0]);
    // With a single clip a repeat cannot be avoided, so the clip is returned again and the index
    // keeps its starting value.
    EXPECT_EQ(d.previousRandomIndex, -1) << "one clip leaves the memory alone";
    d.clips.push_back(Tone(0.2f));
    // Indexes outside the list are clamped to its ends: with two clips, -4 gives clip 0 and 9
    // gives clip 1.
    EXPECT_EQ(d.GetClip(-4), d.clips[0]);
    EXPECT_EQ(d.GetClip(9), d.clips[1]);
}

TEST(SoundsConfig, TheFirstEntryOfTheCategoryWins) {
    GameCore::SoundsConfig config;
    // The volumes 10, 20 and 30 only serve as marks that tell which of the three equal ids was
    // returned.
    config.playerSounds = {Entry("step", {}, 10), Entry("step", {}, 20)};
    config.tutorial = {Entry("step", {}, 30)};
    ASSERT_NE(config.Get("step", SoundCategory::Player), nullptr);
    EXPECT_FLOAT_EQ(config.Get("step", SoundCategory::Player)->volume, 10);
    EXPECT_FLOAT_EQ(config.Get("step", SoundCategory::Tutorial)->volume, 30);
    EXPECT_EQ(config.Get("Step", SoundCategory::Player), nullptr) << "ids match exactly";
    EXPECT_EQ(config.Get("step", SoundCategory::Bot), nullptr);
    // The values just below and just above the range 0 to 7 must give null instead of indexing
    // past the lists.
    EXPECT_EQ(config.Get("step", static_cast<SoundCategory>(-1)), nullptr);
    EXPECT_EQ(config.Get("step", static_cast<SoundCategory>(8)), nullptr);
}

namespace {

// Ids of the placeholder manifest, each with its clip files.
std::map<std::string, std::vector<std::string>> Manifest() {
    // If the file cannot be opened, the loop ends at once and the map stays empty, which the
    // caller checks for.
    std::ifstream in(std::string(HH_SOURCE_DIR) + "/tools/soundgen/sounds.txt");
    std::map<std::string, std::vector<std::string>> out;
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream f(line);
        std::string id, file, kind;
        float seconds = 0;
        // A line counts only when all four fields parse, so blank and comment lines drop out here.
        // Two lines with one id give one key with two paths, in file order.
        if (f >> id >> file >> kind >> seconds) out[id].push_back("sounds/" + file);
    }
    return out;
}

}  // namespace

TEST(SoundsConfigAsset, TheAuthoredConfigurationLoadsWithEveryClip) {
    Engine::Testing::EngineHarness h;
    h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(
        Engine::AudioOptions{.output = Engine::AudioOptions::Output::Silent}));
    auto config = Engine::Resources::Load<GameCore::SoundsConfig>("config/SoundsConfig.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->soundDistance, Engine::Vector2(1, 5));
    auto manifest = Manifest();
    // With an empty manifest the final loop would run zero times and prove nothing.
    ASSERT_FALSE(manifest.empty());

    // Sounds the game plays by id, in the category it plays them in.
    struct Expect {
        // An id may be expected in several categories: footstep_wood needs an entry under both
        // Player and Environment, as a lookup stays within its category.
        SoundCategory category;
        std::vector<const char*> ids;
    } expected[] = {
        {SoundCategory::Player,
         {"playerCrouch", "playerCrouchOff", "playerImmersionInWater", "playerInWater", "playerSurfaced", "heartBeat",
          "playerExhale", "playerInhale", "playerOnUseLighter", "playerAfterUseLighter", "playerBonefireDeath",
          "footstep_wood", "footstep_swimming"}},
        {SoundCategory::Bot, {"botSoundInterruption", "botOnUseRing", "botExitHome", "botSteps"}},
        {SoundCategory::Environment, {"floorCrunchCrit", "footstep_wood"}},
        {SoundCategory::Interactive,
         {"doorWoodOpen", "doorWoodClose", "doorShaking", "itemDrag", "itemChange", "electroButton", "fireAlarm",
          "CarLocked", "Piano", "creakOfWheels", "redRoomAlarm", "openCabinetDoor", "clouseCabinetDoor", "openBox",
          "clouseBox", "woodCrack", "InGameClick"}},
        {SoundCategory::Menu, {"UI_ChangeTab", "UI_Error", "UI_Locked", "UI_NewQuest", "UI_startGame", "UI_LevelUp"}},
        {SoundCategory::Music, {"menuMusic", "gameMusic"}},
    };
    for (const auto& e : expected)
        for (const char* id : e.ids) {
            SCOPED_TRACE(id);
            GameCore::AudioData* d = config->Get(id, e.category);
            ASSERT_NE(d, nullptr);
            EXPECT_GT(d->volume, 0);
            EXPECT_LE(d->volume, 100);
        }

    // Every entry names only manifest clips of its own id, all of them, and each one loaded.
    std::set<std::string> configured;
    // The bound covers category values 0 to 7. A category added beyond it would go unchecked until
    // this number is raised.
    for (int c = 0; c < 8; ++c)
        for (auto& d : *config->List(static_cast<SoundCategory>(c))) {
            SCOPED_TRACE(d.id);
            configured.insert(d.id);
            // Tested with count first, because the square brackets below would insert an empty
            // entry for an unknown id.
            ASSERT_TRUE(manifest.count(d.id));
            // Equal sizes are required before the loop uses one index for both lists. Order
            // matters too: clip i must be the manifest's file i.
            ASSERT_EQ(d.clips.size(), manifest[d.id].size());
            for (size_t i = 0; i < d.clips.size(); ++i) {
                ASSERT_TRUE(d.clips[i]);
                EXPECT_EQ(d.clips[i]->path(), manifest[d.id][i]);
                EXPECT_GT(d.clips[i]->length(), 0);
            }
        }
    // What is left out is played as a clip of its own (jumps, landings, chase layers).
    for (const auto& [id, files] : manifest) {
        // Searching backwards from position 0 can only match at the start, so each call is a
        // prefix test.
        bool direct = id.rfind("jump_", 0) == 0 || id.rfind("land_", 0) == 0 || id.rfind("chase", 0) == 0;
        // Fails both ways: when a directly played id is configured, and when any other manifest id
        // is not.
        EXPECT_EQ(configured.count(id) == 0, direct) << id;
    }
}
