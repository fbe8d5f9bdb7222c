/*
 * Checks how physics settings are read from JSON, applied to a world and then seen through the
 * static layer, tag and query calls. Some tests hand PhysicsWorld a file path and look at the
 * state once the module is added, while others parse short texts directly and need no world. Tests
 * that use the static calls create their own Runtime first, because those calls answer for the
 * module currently in place. The last test leaves the module out to pin down what the same calls
 * do without it.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

namespace PhysicsTest {
namespace {

TEST(PhysicsSettingsTest, TheGameSettingsNameItsLayersAndTags) {
    Runtime rt;
    rt.AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{kSettings}));
    struct Layer {
        const char* name;
        int index;
    };
    // The numbers have gaps at 3, 6 and 7, so a layer's index cannot be taken from its place in
    // the list. Each entry is looked up both ways.
    for (Layer l : {Layer{"Default", 0}, Layer{"TransparentFX", 1}, Layer{"Ignore Raycast", 2}, Layer{"Water", 4},
                    Layer{"UI", 5}, Layer{"InteractiveObject", 8}, Layer{"Border", 9}, Layer{"Locations", 10},
                    Layer{"Item", 11}, Layer{"NumPad", 12}, Layer{"ColliderTool", 13}, Layer{"Player", 14},
                    Layer{"Bot", 15}, Layer{"BotCollider", 16}}) {
        EXPECT_EQ(LayerMask::NameToLayer(l.name), l.index) << l.name;
        EXPECT_EQ(LayerMask::LayerToName(l.index), l.name);
    }
    EXPECT_EQ(LayerMask::GetMask("Border", "Locations"), (1 << 9) | (1 << 10));
    // An unknown name adds no bit and does not spoil the rest of the mask, whereas NameToLayer
    // answers -1 for it.
    EXPECT_EQ(LayerMask::GetMask("Border", "NoSuchLayer"), 1 << 9);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // 40 is outside the layer range of 0 to 31 and gives empty text.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    const auto& tags = Layers::Tags();
    for (const char* t : {"Player", "InteractiveObject", "PriorityInteractiveObject", "Used", "FinalDoor", "InteractiveItem",
                          "ItemTag", "LocationTracker", "CharacterCollision", "Water", "Ladder", "ColliderArea"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), t), tags.end()) << t;
    // The two checks together show that the default mask is every layer except 2, Ignore Raycast:
    // bit 2 is clear, and setting it gives AllLayers.
    EXPECT_EQ(Physics::DefaultRaycastLayers & (1 << 2), 0);
    EXPECT_EQ(Physics::DefaultRaycastLayers | (1 << 2), Physics::AllLayers);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
    EXPECT_TRUE(Physics::queriesHitTriggers());
}

TEST(PhysicsSettingsTest, AMissingFileGivesTheBuiltInDefaults) {
    Runtime rt;
    int errors = Debug::ErrorCount();
    rt.AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{"/nonexistent/physics.json"}));
    // A missing file is no error at start-up. The defaults include InteractiveObject at 8 but no
    // Player layer.
    EXPECT_EQ(Debug::ErrorCount(), errors);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("InteractiveObject"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
}

TEST(PhysicsSettingsTest, ABadFileIsLoggedAndTheDefaultsApply) {
    // The process id in the name keeps test runs that happen at the same time from sharing the
    // file.
    auto path = std::filesystem::temp_directory_path() / ("physics-settings-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // PhysicsWorld reads it. The layer entry is valid and only gravity is wrong.
    std::ofstream(path) << R"({ "layers": { "9": "Border" }, "gravity": [0, "down", 0] })";
    Runtime rt;
    int errors = Debug::ErrorCount();
    rt.AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{path.string()}));
    EXPECT_EQ(Debug::ErrorCount(), errors + 1);
    EXPECT_NE(Debug::Entries().back().message.find("gravity"), std::string::npos);
    // The valid layer is dropped along with the bad gravity: a file applies as a whole or not at
    // all.
    EXPECT_EQ(LayerMask::NameToLayer("Border"), -1);
    EXPECT_FALSE(rt.GetModule<PhysicsWorld>()->LoadSettings(path.string()));
    std::filesystem::remove(path);
    // A direct load returns false for a missing file, although start-up accepts one quietly.
    EXPECT_FALSE(rt.GetModule<PhysicsWorld>()->LoadSettings(path.string()));  // gone
}

struct ParseCase {
    const char* json;
    const char* errorMentions;  // nullptr: parses
};
class SettingsParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParseTest, ReportsWhatIsWrong) {
    const ParseCase c = GetParam();
    // Parsing starts from the defaults, and some cases need that. {"9": "Water"} names Water once,
    // so its "same name" error comes from the Water layer already present in s.
    PhysicsSettings s = PhysicsSettings::Defaults();
    std::string error;
    bool ok = PhysicsSettings::Parse(c.json, s, error);
    if (!c.errorMentions) {
        EXPECT_TRUE(ok) << error;
    } else {
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
}

// In the second case the ignored pair stands before the layers that define its names, so names
// must resolve whatever the order in the text. An index of 32 and the key "x" give the same 0-31
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsParseTest,
    ::testing::Values(ParseCase{R"({})", nullptr},
                      ParseCase{R"({"ignoredLayerCollisions": [["Player", "Item"]], "layers": {"14": "Player", "11": "Item"}})", nullptr},
                      ParseCase{R"([1, 2])", "object"}, ParseCase{R"({"layers": {"32": "Far"}})", "0-31"},
                      ParseCase{R"({"layers": {"x": "Far"}})", "0-31"}, ParseCase{R"({"layers": {"9": 3}})", "text"},
                      ParseCase{R"({"layers": {"9": "Water"}})", "same name"},
                      ParseCase{R"({"tags": "Player"})", "tags"},
                      ParseCase{R"({"ignoredLayerCollisions": [["Player"]]})", "pair"},
                      ParseCase{R"({"ignoredLayerCollisions": [["Nowhere", "Default"]]})", "unknown layer"},
                      ParseCase{R"({"gravity": [0, -9.81]})", "gravity"},
                      ParseCase{R"({"queriesHitTriggers": 1})", "queriesHitTriggers"},
                      ParseCase{R"({"layer": {}})", "unknown setting 'layer'"}, ParseCase{R"({"layers": )", "malformed"}));

TEST(PhysicsSettingsTest, IgnoredLayerPairsFormTheCollisionMatrix) {
    PhysicsSettings s;
    std::string error;
    // A pair may hold names or indexes, and a layer paired with itself stops collisions within
    // that layer.
    ASSERT_TRUE(PhysicsSettings::Parse(
        R"({"layers": {"14": "Player", "11": "Item"}, "ignoredLayerCollisions": [["Player", "Item"], [11, 11]]})", s, error));
    // One pair switches off both directions, while pairs that are not listed go on colliding.
    EXPECT_FALSE(s.LayersCollide(14, 11));
    EXPECT_FALSE(s.LayersCollide(11, 14));
    EXPECT_FALSE(s.LayersCollide(11, 11));
    EXPECT_TRUE(s.LayersCollide(14, 14));
    EXPECT_TRUE(s.LayersCollide(0, 11));
    Runtime rt;
    rt.AddModule(std::make_unique<PhysicsWorld>(PhysicsWorldOptions{""}));
    rt.GetModule<PhysicsWorld>()->ApplySettings(s);
    // The sense is reversed here: this returns true where LayersCollide returns false.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 14));
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 14);
}

TEST(PhysicsSettingsTest, WithoutAPhysicsWorldQueriesHitNothing) {
    Runtime rt;
    // The box sits at the origin, right in the path of the rays and inside the sphere below, so a
    // working world would report it.
    GameObject::Create("Box")->AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -5), Vector3::forward, hit, 10));
    EXPECT_TRUE(Physics::RaycastAll(Vector3(0, 0, -5), Vector3::forward, 10).empty());
    EXPECT_FALSE(Physics::CheckSphere(Vector3::zero, 1));
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
    auto* cc = GameObject::Create("Player")->AddComponent<CharacterController>();
    // The whole move is made with no collision flags, even though the box is at the controller's
    // starting point.
    EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);  // moves freely
    EXPECT_EQ(cc->transform()->position().x, 1.0f);
}

}  // namespace
}  // namespace PhysicsTest
