// The fire death: control, killing screen, flames and scream at once, then the shaking and the
// dead cameras in turn and the burned ending 2.15 s in, once per fire however it is started.
#include "TrapsFixture.h"

#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/timeline/VirtualCamera.h"

namespace TrapsTest {
namespace {

// Loads a scene with one fire, starts the death by a direct call or by walking the player in, and
// steps time to check the cameras and the ending. LoadFire must come first, because it fills the
// pointers the tests use. The ending is read from finishes, where one burned death leaves a single
// false.
class FireDeath : public TrapsFixture {
protected:
    // The position is JSON array text that goes straight into the scene.
    void LoadFire(const std::string& position = "[10, 0, 10]") {
        LoadWith(Fire("fire", position));
        fire = Get<BonfireDeath>("fire");
        ASSERT_NE(fire, nullptr);
        shaking = Engine::GameObject::Find("ShakingCamera")->GetComponent<Engine::VirtualCamera>();
        dead = Engine::GameObject::Find("DeadCamera")->GetComponent<Engine::VirtualCamera>();
        itemCamera = gm->ItemCamera.get();
        // Switched on here so that the test can see the sequence turn it off.
        itemCamera->SetActive(true);
    }
    void WalkIntoTheFire() {
        // The move is relative to where the player stands and fits the default fire position. Two
        // frames then let the fire notice the entry.
        player->GetComponent<Engine::CharacterController>()->Move(Vector3(7, 0, 6));
        h.Step(2);
    }

    BonfireDeath* fire = nullptr;
    Engine::VirtualCamera* shaking = nullptr;
    Engine::VirtualCamera* dead = nullptr;
    Engine::GameObject* itemCamera = nullptr;
};

TEST_F(FireDeath, TheFireTakesControlOpensTheKillingScreenAndBurnsAtOnce) {
    LoadFire();
    auto* adapters = UI::Adapter::AdaptersConfig::Inst();
    ASSERT_NE(adapters, nullptr);
    // Control must be on beforehand, or finding it off afterwards would prove nothing.
    ASSERT_TRUE(adapters->ControlEnabled());
    // There is no Step after this call, so the effects checked below have to happen inside it.
    // Only the scream's sound waits, through its own delay of 0.5 seconds.
    fire->StartDeath();
    EXPECT_FALSE(adapters->ControlEnabled());
    EXPECT_EQ(UIManager::StateId(), ScreenStateEnum::InGameKilling);
    auto* flames = fire->flameParticles.get();
    ASSERT_NE(flames, nullptr);
    EXPECT_FLOAT_EQ(flames->emission().rateOverTime, 20);
    EXPECT_FLOAT_EQ(flames->main().duration, 10);
    AudioSourceItem* scream = Sound("playerBonefireDeath");
    ASSERT_NE(scream, nullptr);
    EXPECT_EQ(scream->PlaySettings()->Category, SoundCategory::Player);
    EXPECT_FLOAT_EQ(scream->PlaySettings()->delay, 0.5f);
}

TEST_F(FireDeath, TheShakingThenTheDeadCameraAndTheBurnedEndingTwoPointFifteenSecondsIn) {
    LoadFire();
    ASSERT_EQ(VirtualCameraCollection::Cameras().size(), 2u) << "both cameras registered";
    fire->StartDeath();
    // The steps add up from the start of the death, and the checks stand on both sides of each
    // change: the first camera switch between 0.2 and 0.3 seconds, the second between 1.7 and 1.8,
    // the ending between 2.1 and 2.2.
    h.StepSeconds(0.2f);
    EXPECT_TRUE(itemCamera->activeSelf());
    EXPECT_FALSE(shaking->enabled());
    EXPECT_FALSE(dead->enabled());
    h.StepSeconds(0.1f);  // 0.3 s
    EXPECT_FALSE(itemCamera->activeSelf());
    EXPECT_TRUE(shaking->enabled());
    EXPECT_FALSE(dead->enabled());
    h.StepSeconds(1.4f);  // 1.7 s
    EXPECT_TRUE(shaking->enabled());
    h.StepSeconds(0.1f);  // 1.8 s
    EXPECT_FALSE(shaking->enabled());
    EXPECT_TRUE(dead->enabled());
    h.StepSeconds(0.3f);  // 2.1 s
    EXPECT_TRUE(finishes.empty());
    h.StepSeconds(0.1f);  // 2.2 s
    EXPECT_EQ(finishes, std::vector<bool>{false});
    // Three more seconds, longer than the whole sequence, would reveal a second ending.
    h.StepSeconds(3);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(FireDeath, AFireBurnsThePlayerOnceHoweverOftenItIsStarted) {
    LoadFire();
    fire->StartDeath();
    h.StepSeconds(0.5f);
    // The second start comes in the middle of the sequence. If it ran a sequence of its own, that
    // would end at 0.5 + 2.15 = 2.65 seconds, well within the 4 seconds stepped below.
    fire->StartDeath();
    WalkIntoTheFire();
    h.StepSeconds(4);
    EXPECT_EQ(finishes, std::vector<bool>{false});
}

TEST_F(FireDeath, SomethingElseInTheFireStartsNothing) {
    LoadFire("[3, 0, 8]");
    auto* crate = Engine::GameObject::Create("Crate");
    // The crate first stands 5 units up for one frame and is then moved down to height 1, so that
    // it enters the fire instead of being created inside it.
    crate->transform()->set_position(Vector3(3, 5, 8));
    crate->AddComponent<Engine::BoxCollider>()->set_size(Vector3(0.4f, 0.4f, 0.4f));
    auto* rb = crate->AddComponent<Engine::Rigidbody>();
    rb->set_isKinematic(true);
    h.Step();
    crate->transform()->set_position(Vector3(3, 1, 8));
    h.Step(3);
    EXPECT_FALSE(fire->IsStarted());
}

class FireOnEntry : public FireDeath, public ::testing::WithParamInterface<DifficultyType> {};

TEST_P(FireOnEntry, WalkingIntoTheFireBurnsThePlayerOnAnyDifficulty) {
    // The difficulty is set before the scene loads, so the fire comes up with it already in place.
    MakeDifficulty(GetParam());
    LoadFire();
    WalkIntoTheFire();
    EXPECT_TRUE(fire->IsStarted());
    // Past the 2.15 seconds at which the ending comes.
    h.StepSeconds(2.5f);
    EXPECT_EQ(finishes, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FireOnEntry,
                         ::testing::Values(DifficultyType::Ghost, DifficultyType::Easy, DifficultyType::Hard),
                         [](const ::testing::TestParamInfo<DifficultyType>& info) {
                             return DifficultyTypeName(info.param);
                         });

}  // namespace
}  // namespace TrapsTest
