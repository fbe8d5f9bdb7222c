// The progression and online-service types the foundation declares, and their stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/GhostAds.h"
#include "Fixture.h"
#include "GameCore/AB/ABTestGroup.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "GameCore/Quests/ItemLocationsCollector.h"
#include "GameCore/Quests/QuestRelationshipGroup.h"
#include "GameCore/User/BonusResPack.h"
#include "GameCore/User/ResPack.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

using namespace GameCore;

namespace {

using Change = std::pair<double, double>;

// Records each change as (new value, delta). The callback keeps a reference to out, so out must
// live as long as r can still raise changes.
std::vector<Change>* Watch(Res& r, std::vector<Change>& out) {
    r.OnChange.Subscribe(Res::OnChangeHandler([&out](double v, double d) { out.push_back({v, d}); }));
    return &out;
}

TEST(Res, AddSpendAndSetNotify) {
    Res r(Res::TypeEnum::COINS);
    std::vector<Change> seen;
    Watch(r, seen);
    // Adding or spending 0 is dropped without a raise, unlike Set, which raises even when the
    // value stays the same.
    r.Add(0);
    r.Spend(0);
    EXPECT_TRUE(seen.empty());
    r.Add(20);
    r.Spend(30);  // floored at 0, delta still -30
    r.Set(0);     // unchanged, raised anyway
    EXPECT_EQ(seen, (std::vector<Change>{{20, 20}, {0, -30}, {0, 0}}));
    r.Value = 5;  // direct write raises nothing
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ResPack, MoveFromZeroesTheSourceAndForwardsChanges) {
    ResPack target, source;
    // Written directly so that no event is raised while the source is being filled.
    source.Get(Res::TypeEnum::COINS).Value = 10;
    std::vector<std::string> updates;
    target.OnUpdate.Subscribe(ResPack::ResUpdatedHandler([&](Res::TypeEnum t, double v, double d) {
        // Turns a change into text as value, slash, delta: going from 0 to 10 coins gives
        // "COINS:10/10".
        updates.push_back(Res::TypeName(t) + ":" + std::to_string(int(v)) + "/" + std::to_string(int(d)));
    }));
    std::vector<Change> sourceHearts;
    Watch(source.Get(Res::TypeEnum::HEARTS), sourceHearts);
    target.MoveFrom(source, false);
    EXPECT_EQ(updates, (std::vector<std::string>{"COINS:10/10"}));  // members with delta 0 raise nothing
    EXPECT_EQ(source.Get(Res::TypeEnum::COINS).Value, 0);
    EXPECT_EQ(sourceHearts, (std::vector<Change>{{0, 0}}));  // zeroed members raise (0, 0) even when 0
    source.Get(Res::TypeEnum::EXP).Value = 3;
    // With these arguments EXP is copied and not moved: the target receives 3 and the source keeps
    // its 3. The first call emptied the source's coins.
    target.MoveFrom(source, true, {Res::TypeEnum::EXP});
    EXPECT_EQ(source.Get(Res::TypeEnum::EXP).Value, 3);
    EXPECT_EQ(target.Get(Res::TypeEnum::EXP).Value, 3);
}

TEST(BonusResPack, ApplyBonusMovesTheBonusesAndEmptiesTheBonusPack) {
    // The bonus pack is static, so the test first clears whatever an earlier user left in it.
    BonusResPack::Dispose();
    Res heart(Res::TypeEnum::HEARTS);
    heart.Value = 2;
    BonusResPack::AddResToPack(heart);
    EXPECT_EQ(BonusResPack::GetRes(Res::TypeEnum::HEARTS), 2);
    ResPack match;
    match.Get(Res::TypeEnum::HEARTS).Value = 1;
    BonusResPack::ApplyBonus(match);
    // The match's own 1 plus the bonus of 2. The bonus pack then reads 0, so applying it again
    // would not pay the hearts out twice.
    EXPECT_EQ(match.Get(Res::TypeEnum::HEARTS).Value, 3);
    EXPECT_EQ(BonusResPack::GetRes(Res::TypeEnum::HEARTS), 0);
}

// Gets a new store file for each test from the fixture, so a key reads as absent until the test
// writes it.
class StoreTest : public FoundationTests::EngineFixture {};

TEST_F(StoreTest, BoolsAreIntegersAndAnyNonZeroReadsTrue) {
    EXPECT_TRUE(SaveManager::GetBool("flag", true));
    SaveManager::SetBool("flag", false);
    // The default of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("flag", -1), 0);
    Engine::PlayerPrefs::SetInt("flag", 7);
    EXPECT_TRUE(SaveManager::GetBool("flag", false));
}

TEST_F(StoreTest, DoublesRoundTripAsTextAndBadTextGivesTheDefault) {
    SaveManager::SetDouble("d", 2.5);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("d"), "2.5");
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("d", 0), 2.5);
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("absent", 1.25), 1.25);
    // Text that is no number must give the caller's default of 4 and not 0, which a lenient
    // conversion would return.
    Engine::PlayerPrefs::SetString("d", "lots");
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("d", 4), 4);
}

TEST_F(StoreTest, TutorialIsOnUntilAllThreeFlagsAreSet) {
    EXPECT_TRUE(SaveManager::IsTutorial());
    SaveManager::set_IsFinishGameTutorial(true);
    SaveManager::set_IsFinishMenuTutorial(true);
    // Two flags out of three are not enough; the third one ends the tutorial.
    EXPECT_TRUE(SaveManager::IsTutorial());
    SaveManager::set_IsFinishAllTutorial(true);
    EXPECT_FALSE(SaveManager::IsTutorial());
    // The stored key is "IsFinishGameTutor", shorter than the setter's name. Changing it would
    // lose the progress already saved on a device.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("IsFinishGameTutor"), 1);
}

TEST_F(StoreTest, ResourceChangesAreStoredAsThirtyTwoBitFloats) {
    ResPack pack;
    SaveManager::SubscribeRes(pack);
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold. The pack's double
    // keeps it, but the stored value is rounded to 16777216.
    pack.Get(Res::TypeEnum::COINS).Set(16777217);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("COINS"), 16777216.0f);
    pack.Get(Res::TypeEnum::PREMIUM).Add(3);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("PREMIUM"), 3.0f);
}

TEST_F(StoreTest, PremiumFlagIsExactlyTheTextIs) {
    EXPECT_FALSE(UserData::IsPremium());
    UserData::set_IsPremium(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserIsPremium"), "is");
    EXPECT_TRUE(UserData::IsPremium());
    // Any text other than "is" reads as not premium, even one that sounds like consent.
    Engine::PlayerPrefs::SetString("UserIsPremium", "yes");
    EXPECT_FALSE(UserData::IsPremium());
    EXPECT_EQ(UserData::Name(), "Zovode Zivedid");
}

struct AbCase {
    int installId;  // 0: none stored
    const char* group;
};

// Takes the parameter through WithParamInterface because EngineFixture already derives from Test;
// TestWithParam would bring in a second Test base.
class AbGroup : public FoundationTests::EngineFixture, public ::testing::WithParamInterface<AbCase> {};

TEST_P(AbGroup, AssignedFromTheInstallIdOnceAndKept) {
    // For 0 the key is left absent, which is how the case without an install id is set up.
    if (GetParam().installId != 0) Engine::PlayerPrefs::SetInt("installId", GetParam().installId);
    ABTestGroup::Initialize();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AB_GROUP"), GetParam().group);
    // The next id has the other parity, 5 after 4 and 8 after 7, so a group worked out afresh
    // would change. The stored text has to win over the new id.
    Engine::PlayerPrefs::SetInt("installId", GetParam().installId + 1);  // a stored group stays
    ABTestGroup::Initialize();
    EXPECT_EQ(ABTestGroup::GetUserGroupString(), GetParam().group);
    // Wrapped in std::string because comparing two const char* with == would compare addresses and
    // not text.
    EXPECT_EQ(ABTestGroup::GetUserGroupType(),
              std::string(GetParam().group) == "GROUP_A" ? AB_GroupType::GROUP_A : AB_GroupType::GROUP_B);
}

// The even id 4 goes to group A, the odd 7 to group B. With no id stored, -1 is used, which is odd
// as well and gives group B.
INSTANTIATE_TEST_SUITE_P(Ids, AbGroup,
                         ::testing::Values(AbCase{4, "GROUP_A"}, AbCase{7, "GROUP_B"}, AbCase{0, "GROUP_B"} /* -1 */),
                         [](const auto& info) {
                             // The case without an id gets a name of its own, since "InstallId0"
                             // would suggest that a 0 was stored.
                             return info.param.installId ? "InstallId" + std::to_string(info.param.installId)
                                                         : std::string("NoInstallId");
                         });

TEST_F(StoreTest, AbGroupTextThatNamesNoGroupIsAnError) {
    // Written straight to the store, past Initialize, to show that reading a bad group throws and
    // does not fall back to one of the two groups.
    Engine::PlayerPrefs::SetString("AB_GROUP", "GROUP_C");
    EXPECT_THROW(ABTestGroup::GetUserGroupType(), std::invalid_argument);
}

TEST_F(StoreTest, GhostAdsRemovesItsObjectWhenTheGhostMatchEnds) {
    auto* go = Engine::GameObject::Create("GhostAdsGhost");
    go->AddComponent<Common::GhostAds>();
    // Held as a Ref because go dangles once the object is destroyed, while the Ref can still be
    // asked whether its object exists.
    Engine::Ref<Engine::GameObject> ref(go);
    Frame();
    GameEventManager::DestroyGhostAds.Invoke();
    Frame();
    EXPECT_FALSE(ref);
    // The event is static, so the component must take its callback off when it goes; otherwise the
    // list would still hold it in later tests.
    EXPECT_TRUE(GameEventManager::DestroyGhostAds.GetInvocationList().empty());
}

TEST(ItemLocations, RegisterSetsThePretextAndReplacesTheRoom) {
    auto kitchen = std::make_shared<LocationData>();
    kitchen->type = LocationType::Kitchen;
    auto library = std::make_shared<LocationData>();
    library->type = LocationType::Library;
    ItemLocationsCollector::Register(Item::ItemType::Ball, kitchen);
    // Register writes the pretext into the shared LocationData itself, so it shows through the
    // pointer the test kept. A kitchen takes the "on" wording and a library the "in" wording.
    EXPECT_EQ(kitchen->Pretext, "Diary.LiesOn");
    EXPECT_EQ(ItemLocationsCollector::Get(Item::ItemType::Ball), kitchen);
    ItemLocationsCollector::Register(Item::ItemType::Ball, library);
    EXPECT_EQ(library->Pretext, "Diary.LiesIn");
    EXPECT_EQ(ItemLocationsCollector::Get(Item::ItemType::Ball), library);
    // An item that was not registered gives null and no error, so callers have to check the
    // result.
    EXPECT_EQ(ItemLocationsCollector::Get(Item::ItemType::HintEgg), nullptr);
    EXPECT_EQ(library->NameKey(), "Locations/Library");
}

TEST(QuestRelationships, RowsByItemAndByQuest) {
    QuestRelationshipGroup g;
    QuestRelationship a, b;
    a.itemData.ItemType = Item::ItemType::Valve;
    a.questId = "q1";
    b.itemData.ItemType = Item::ItemType::Board;
    b.questId = "q1";
    // The rows are copied into the group, so a and b have to be filled in before this line.
    g.questRelationships = {a, b};
    EXPECT_EQ(g.GetRelationshipByItem(Item::ItemType::Valve).size(), 1u);
    // Both rows carry "q1", so one quest can give several rows, and an unknown quest gives an
    // empty result.
    EXPECT_EQ(g.GetRelationshipByQuest("q1").size(), 2u);
    EXPECT_TRUE(g.GetRelationshipByQuest("none").empty());
}

TEST(Buffs, ContainsLooksAtTheRunningMatchsCollection) {
    BuffsGameController::InGameBuffCollection = {BuffData{BuffId::Bag}};
    EXPECT_TRUE(BuffsGameController::Contains(BuffId::Bag));
    EXPECT_FALSE(BuffsGameController::Contains(BuffId::Sneakers));
    // The collection is static; left filled, it would give the Bag buff to whatever test runs
    // next.
    BuffsGameController::InGameBuffCollection.clear();
}

TEST_F(StoreTest, AttentionOnAnObjectAimsAtItsApproachPoint) {
    auto* doorGo = Engine::GameObject::Create("door");
    doorGo->transform()->set_position(Engine::Vector3(5, 0, 0));
    auto* door = doorGo->AddComponent<InteractiveObject::Door::InteractiveBaseDoor>();
    // Made before the door has an enter point. TargetPosition is worked out at each call, so the
    // same Attention first gives the door's x of 5 and, once EnterPoint is set, the point's z of
    // 1.
    Attention plain(door);
    EXPECT_TRUE(plain.IsInteractive());
    EXPECT_FLOAT_EQ(plain.TargetPosition().x, 5);
    auto* enter = Engine::GameObject::Create("enter");
    enter->transform()->set_position(Engine::Vector3(6, 0, 1));
    door->AnimStngs().EnterPoint.Reset(enter->transform());
    EXPECT_FLOAT_EQ(plain.TargetPosition().z, 1);
    // The cast picks the constructor for objects; a null object makes an Attention that is not
    // interactive.
    Attention none(static_cast<InteractiveObject::IInteractiveObject*>(nullptr));
    EXPECT_FALSE(none.IsInteractive());
    Engine::Object::Destroy(doorGo);
    // The destruction is carried out in the frame; only after it does the Attention see that its
    // door is gone.
    Frame();
    EXPECT_FALSE(plain.IsInteractive());  // the door is gone: the lure keeps its own position
}

}  // namespace
