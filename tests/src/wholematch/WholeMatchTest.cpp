// Whole matches in the house from the spawn, driven by scripted keys on a fixed frame time and
// seed: one the bot ends by catching the player upstairs, one the player ends by leaving through
// the front door while the bot patrols, and the same match run twice, alike at every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "HouseMatchRun.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "UI/Core/UIManager.h"

namespace WholeMatch {
namespace {

using FMS::StateEnum;
using GameCore::UI::ScreenStateEnum;
using GameCore::UI::UIManager;

constexpr int kFrames = 2000;

// From the spawn in the lobby to the foot of the stairs, up them (the bot shows) and onto the
// landing, where the player waits.
void UpstairsToTheLanding(HouseMatchRun& m) {
    m.Step(10);
    m.Face(270);
    m.Hold(KeyCode::W, 1.8f);
    m.Face(0);
    m.Hold(KeyCode::W, 4.5f);
    m.Face(90);
    m.Hold(KeyCode::W, 1.0f);
}

bool Has(const std::vector<StateEnum>& states, StateEnum s) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

TEST(WholeMatch, TheBotFindsThePlayerUpstairsAndCatchesHimAndTheRespawnGivesHimBackHisControls) {
    HouseMatchRun m;
    ASSERT_TRUE(m.Loaded());
    const Vector3 spawn = m.At();
    const int tries = m.Tries();
    UpstairsToTheLanding(m);
    ASSERT_GT(m.At().y, 2.9f) << "upstairs";
    ASSERT_TRUE(m.Bot()->gameObject()->activeSelf()) << "the bot shows once the player leaves the lobby";
    ASSERT_TRUE(m.finishes.empty());
    for (int i = 0; i < 60 * 30 && m.finishes.empty(); ++i) m.Step();
    ASSERT_EQ(m.finishes, std::vector<bool>{false}) << "caught within a minute";
    EXPECT_EQ(m.Tries(), tries - 1) << "a try spent";
    ASSERT_TRUE(Has(m.states, StateEnum::Patrol));
    EXPECT_TRUE(Has(m.states, StateEnum::Killing));
    EXPECT_EQ(std::count(m.states.begin(), m.states.end(), StateEnum::Killing), 1) << "one catch";
    m.Seconds(15.0f);
    EXPECT_EQ(m.finishes.size(), 1u);
    EXPECT_LT(Vector3::Distance(m.At(), spawn), 0.5f) << "respawned at the spawn";
    EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    EXPECT_TRUE(m.player->Controller()->enabled());
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    ASSERT_NE(m.Bot()->CurrentState(), nullptr);
    EXPECT_EQ(m.Bot()->CurrentState()->State(), StateEnum::Patrol);
    EXPECT_EQ(m.Errors(), "");
}

TEST(WholeMatch, ThePlayerGoesUpComesBackDownAndLeavesByTheFrontDoorWhileTheBotPatrols) {
    HouseMatchRun m;
    ASSERT_TRUE(m.Loaded());
    const int tries = m.Tries();
    m.Step(10);
    m.Face(270);
    m.Hold(KeyCode::W, 1.8f);
    m.Face(0);
    m.Hold(KeyCode::W, 4.5f);
    ASSERT_GT(m.At().y, 2.9f) << "upstairs";
    ASSERT_TRUE(m.Bot()->gameObject()->activeSelf());
    m.Face(180);
    m.Hold(KeyCode::W, 4.5f);
    ASSERT_LT(m.At().y, 0.2f) << "back down";
    m.Face(90);
    m.Hold(KeyCode::W, 0.8f);
    m.OpenDoor("FrontDoor");
    m.Face(180);
    m.Hold(KeyCode::W, 2.5f);
    EXPECT_LT(m.At().z, -1.5f) << "on the porch";
    ASSERT_EQ(m.finishes, std::vector<bool>{true}) << "won once";
    EXPECT_EQ(m.Tries(), tries);
    EXPECT_TRUE(Has(m.states, StateEnum::Patrol));
    EXPECT_FALSE(Has(m.states, StateEnum::Killing));
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::Cutscene) << "the Win film";
    EXPECT_EQ(m.Errors(), "");
}

// The catch match, hashed at each of its first frames.
std::vector<uint64_t> HashedCatchMatch() {
    HouseMatchRun m;
    EXPECT_TRUE(m.Loaded());
    if (!m.Loaded()) return {};
    m.hashing = true;
    UpstairsToTheLanding(m);
    while (m.frame < kFrames) m.Step();
    EXPECT_EQ(m.finishes.size(), 1u) << "the run holds the catch";
    return m.hashes;
}

TEST(WholeMatch, TheSameSeededMatchWithTheSameInputIsTheSameAtEveryFrame) {
    std::vector<uint64_t> first = HashedCatchMatch();
    std::vector<uint64_t> second = HashedCatchMatch();
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(second.size(), first.size());
    auto diff = std::mismatch(first.begin(), first.end(), second.begin());
    EXPECT_EQ(diff.first, first.end()) << "the runs part at frame " << (diff.first - first.begin());
    std::set<uint64_t> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 500u) << "the match moves";
}

// A state that leaves the bot to the test.
class Led : public FMS::IState {
public:
    uint8_t DangerIndex() const override { return 0; }
    StateEnum State() const override { return StateEnum::Patrol; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}
};

// The bot's animation on the way up the house's stairs and back down: the stairs direction
// while its agent is on the stairs' area, none off them, and a walking move speed.
TEST(WholeMatch, TheBotsAnimationKnowsTheStairsUpAndDown) {
    HouseMatchRun m;
    ASSERT_TRUE(m.Loaded());
    m.Step(10);
    m.player->TeleportTo({9.5f, 3.05f, 1.2f}, true);  // upstairs in the cabinet, out of sight
    m.Step(5);
    GameCore::BotStatus::SetActiveBot(true);
    Character::Bot* bot = m.Bot();
    Animator* a = bot->AnimController() ? bot->AnimController()->Animator() : nullptr;
    ASSERT_NE(a, nullptr) << "the bot's model animates";
    auto walk = [&](const Vector3& from, const Vector3& to) {
        std::set<int> seen;
        bot->Teleport(from);
        m.Step();
        bot->ChangeState(std::make_shared<Led>(), true);
        bot->UpdateSpeed(bot->SpeedPatrulMove);
        bot->SetNewTarget(to);
        for (int i = 0; i < 30 * 20 && Vector3::Distance(bot->Position(), to) > 0.6f; ++i) {
            m.Step();
            seen.insert(a->GetInteger("StairsDirection"));
            EXPECT_FLOAT_EQ(a->GetFloat("MoveSpeed"), Character::BotAnimController::kWalkMoveSpeed);
        }
        EXPECT_LT(Vector3::Distance(bot->Position(), to), 0.6f) << "arrived";
        return seen;
    };
    EXPECT_EQ(walk({3.2f, 0, 3.0f}, {3.5f, 3, 3.5f}), (std::set<int>{0, 1})) << "up";
    EXPECT_EQ(walk({3.5f, 3, 3.5f}, {3.2f, 0, 3.0f}), (std::set<int>{-1, 0})) << "down";
}

// With the weapon buff the killing screen offers the strike: the bot recoils, the player gets
// his controls back and the game goes on; the bot patrols again after the buff's time.
TEST(WholeMatch, WithTheWeaponTheCaughtPlayerStrikesBackFromTheKillingScreen) {
    HouseMatchRun m;
    ASSERT_TRUE(m.Loaded());
    GameCore::BuffsGameController::InGameBuffCollection.push_back({GameCore::BuffId::Weapon});
    UpstairsToTheLanding(m);
    for (int i = 0; i < 60 * 30 && UIManager::StateId() != ScreenStateEnum::InGameKilling; ++i) m.Step();
    ASSERT_EQ(UIManager::StateId(), ScreenStateEnum::InGameKilling) << "caught";
    m.Step();
    GameObject* attack = GameObject::Find("InGameAttack");
    ASSERT_NE(attack, nullptr) << "the killing screen's element is shown";
    GameObject* buttonObject = GameObject::Find("AttackButton");
    ASSERT_NE(buttonObject, nullptr) << "with its button";
    auto* button = buttonObject->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
    ASSERT_NE(m.Bot()->CurrentState(), nullptr);
    EXPECT_EQ(m.Bot()->CurrentState()->State(), StateEnum::Attacked);
    EXPECT_FALSE(buttonObject->activeSelf()) << "used";
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGame);
    EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    m.Seconds(3.0f);
    EXPECT_TRUE(m.finishes.empty()) << "the strike saved him";
    EXPECT_EQ(m.Bot()->CurrentState()->State(), StateEnum::Attacked) << "still recoiling";
    m.Seconds(1.5f);
    EXPECT_NE(m.Bot()->CurrentState()->State(), StateEnum::Attacked) << "back on its feet";
    GameCore::BuffsGameController::InGameBuffCollection.clear();
}

// With the game's sound service (as the loading scene brings it) the hunting bot is heard: its
// voice lines in its category and its steps on its own source.
TEST(WholeMatch, TheHuntingBotIsHeardSpeakingAndStepping) {
    HouseMatchRun m;
    ASSERT_TRUE(m.Loaded());
    GameObject* go = GameObject::Create("AudioManager");
    go->SetActive(false);
    auto* audio = go->AddComponent<GameCore::AudioManager>();
    audio->soundsConfig = Resources::Load<GameCore::SoundsConfig>("config/SoundsConfig.json");
    ASSERT_NE(audio->soundsConfig, nullptr);
    go->SetActive(true);
    std::set<std::string> lines;
    auto onPlay = GameCore::AudioManager::PlayEventHandler([&](GameCore::AudioSourceItem* item) {
        if (const GameCore::PlaySettings* s = item ? item->PlaySettings() : nullptr)
            if (s->Category == GameCore::SoundCategory::Bot) lines.insert(s->Id);
    });
    GameCore::AudioManager::OnPlay.Subscribe(onPlay);
    // The bot's own model (other objects of the house have a "Model" child too).
    auto* stepper = m.Bot()->gameObject()->GetComponentInChildren<GameCore::CharacterSteps>(true);
    ASSERT_NE(stepper, nullptr);
    auto* steps = stepper->GetComponent<Engine::AudioSource>();
    ASSERT_NE(steps, nullptr);
    int stepFrames = 0;
    m.Step(10);
    m.Face(270);
    m.Hold(KeyCode::W, 1.8f);
    m.Face(0);
    m.Hold(KeyCode::W, 4.5f);
    // Up on the landing; the bot's patrol round may be far off, so it comes out on the landing
    // with the player in sight.
    ASSERT_GT(m.At().y, 2.5f) << "upstairs";
    m.Bot()->Teleport({3.5f, 3.0f, 6.4f});
    m.Bot()->transform()->set_rotation(Quaternion::LookRotation(m.At() - Vector3(3.5f, 3.0f, 6.4f)));
    for (int i = 0; i < 15 * 30 && m.finishes.empty(); ++i) {
        m.Step();
        stepFrames += steps->isPlaying() ? 1 : 0;
    }
    GameCore::AudioManager::OnPlay.UnSubscribe(onPlay);
    EXPECT_FALSE(lines.empty()) << "the bot spoke";
    for (const auto& id : lines) EXPECT_EQ(id.rfind("bot", 0), 0u) << id;
    EXPECT_GT(stepFrames, 0) << "the bot's steps were heard";
}

}  // namespace
}  // namespace WholeMatch
