// Applying the current difficulty to a small match scene: the authored content, the bot's flags
// and status, and the practice mode's extras.
#include <stdexcept>
#include <string>

#include "Ads/GhostAds.h"
#include "DifficultyFixture.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Difficulty/ApplyDifficulty.h"
#include "engine/physics/CapsuleCollider.h"

using namespace GameCore;

namespace DifficultyTests {
namespace {

// Runs ApplyDifficulty on a tiny scene holding one bot and checks what it leaves behind: cloned
// content objects, the static BotStatus flags and status, the bot's collider radius, and an
// advertisement object for Ghost. The scene is loaded first, then a controller is created with the
// wanted difficulty, and only then is the difficulty applied. The successful runs use the authored
// config file, while the failure case uses rows without templates.
const char* const kScene = R"({ "objects": [
  { "id": "bot", "name": "Bot", "components": [
    { "type": "Engine.CapsuleCollider", "radius": 0.4 },
    { "type": "Character.Bot", "SpeedPatrulMove": 1.0 } ] } ] })";

class ApplyFixture : public DifficultyFixture {
protected:
    void SetUp() override {
        DifficultyFixture::SetUp();
        // These flags are static and outlive a test, so they are cleared here; a true seen later
        // must come from Apply. The base SetUp has already put the status back to Normal.
        BotStatus::CanJumpOnGarage = BotStatus::CanMoveVentilation = BotStatus::CanMoveOnLadder =
            BotStatus::CanCheckHideObject = false;
    }
    std::shared_ptr<DifficultyConfig> Authored() {
        auto config = Engine::Resources::Load<DifficultyConfig>("config/DifficultyConfig.json");
        // A non-fatal check, because the fatal gtest assertions return without a value and cannot
        // be used in a function that returns one.
        EXPECT_NE(config, nullptr);
        return config;
    }
    // Gives -1 when there is no bot, which matches no expected radius. The unchecked cast relies
    // on the bot having a capsule collider, as in kScene.
    static float BotRadius() {
        auto* bot = BotStatus::Bot();
        return bot ? static_cast<Engine::CapsuleCollider*>(bot->Collider())->radius() : -1;
    }
};

// The interactive field is the template's name without the clone suffix; the furniture name is
// derived from it.
struct ApplyCase {
    DifficultyType type;
    const char* interactive;
    bool ladder, ventilation, garage, hideObjects;
    BotStatus::StatusState status;
    float radius;
};

class ApplyToScene : public ApplyFixture, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyToScene, PlacesTheRowsContentAndTunesTheBot) {
    const auto& c = GetParam();
    h.LoadSceneJson(kScene);
    MakeController(Authored(), c.type);
    // Cleared after the setup, so that the first log entry below is the one written by Apply.
    Engine::Debug::Clear();
    ApplyDifficulty::Apply();

    auto* interactive = Engine::GameObject::Find(std::string(c.interactive) + "(Clone)");
    EXPECT_NE(interactive, nullptr);
    // Swaps the 11 letters of "Interactive" for "Furniture", so "InteractiveHard" becomes
    // "FurnitureHard". Names in the cases must therefore begin with that word.
    std::string furniture = std::string(c.interactive).replace(0, 11, "Furniture");
    EXPECT_NE(Engine::GameObject::Find(furniture + "(Clone)"), nullptr) << furniture;
    EXPECT_EQ(BotStatus::CanMoveOnLadder, c.ladder);
    EXPECT_EQ(BotStatus::CanMoveVentilation, c.ventilation);
    EXPECT_EQ(BotStatus::CanJumpOnGarage, c.garage);
    EXPECT_EQ(BotStatus::CanCheckHideObject, c.hideObjects);
    EXPECT_EQ(BotStatus::Status(), c.status);
    EXPECT_FLOAT_EQ(BotRadius(), c.radius);
    auto* ads = Engine::GameObject::Find("GhostAdsGhost");
    EXPECT_EQ(ads != nullptr, c.type == DifficultyType::Ghost);
    if (ads) {
        EXPECT_NE(ads->GetComponent<Common::GhostAds>(), nullptr);
    }
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(Engine::Debug::Entries().empty());
    EXPECT_EQ(Engine::Debug::Entries().front().message, DifficultyTypeName(c.type)) << "the difficulty goes to the error log";
}

// Ghost places Easy's content and widens the collider from the scene's 0.4 to 0.6; the other
// difficulties keep 0.4. Moving from Easy to Hard, flags are only added.
INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyToScene,
    ::testing::Values(
        ApplyCase{DifficultyType::Ghost, "InteractiveEasy", true, false, false, false, BotStatus::StatusState::Ghost, 0.6f},
        ApplyCase{DifficultyType::Easy, "InteractiveEasy", true, false, false, false, BotStatus::StatusState::Normal, 0.4f},
        ApplyCase{DifficultyType::Normal, "InteractiveNormal", true, true, false, true, BotStatus::StatusState::Normal, 0.4f},
        ApplyCase{DifficultyType::Hard, "InteractiveHard", true, true, true, true, BotStatus::StatusState::Normal, 0.4f}),
    [](const auto& info) { return DifficultyTypeName(info.param.type); });

TEST_F(ApplyFixture, AMissingTemplateStopsBeforeTheBotIsTouched) {
    h.LoadSceneJson(kScene);
    auto config = std::make_shared<DifficultyConfig>();
    // Row 3 is Hard. The flag is set so that a run which tuned the bot before failing on the
    // missing template would be noticed.
    config->config[3].difficulty.botConfig.CanMoveOnLadder = true;
    MakeController(config, DifficultyType::Hard);
    EXPECT_THROW(ApplyDifficulty::Apply(), std::runtime_error);
    EXPECT_FALSE(BotStatus::CanMoveOnLadder);
}

// The status and the advertisements do not depend on a bot: Apply has to get through without one
// and still do both.
TEST_F(ApplyFixture, AGhostMatchWithoutABotStillGetsItsAdvertisements) {
    h.LoadSceneJson(R"({ "objects": [ { "id": "room", "name": "Room" } ] })");
    EXPECT_EQ(BotStatus::Bot(), nullptr) << "no bot in the scene";
    MakeController(Authored(), DifficultyType::Ghost);
    EXPECT_NO_THROW(ApplyDifficulty::Apply());
    EXPECT_NE(Engine::GameObject::Find("GhostAdsGhost"), nullptr);
    EXPECT_EQ(BotStatus::Status(), BotStatus::StatusState::Ghost);
}

}  // namespace
}  // namespace DifficultyTests
