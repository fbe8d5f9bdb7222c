// The house's authored item data: every difficulty's list finds enough spawn points, coins
// find their points, and a generated match logs no error.
#include <map>

#include "ItemsFixture.h"

#include "Data/EssentialItemsDifficultyLevel.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/InteractiveObject/ItemLock.h"
#include "GameCore/InteractiveObject/RequareObject/ItemRequareObject.h"
#include "GameCore/Item/Collectable/CollectableItem_Coins.h"
#include "GameCore/Item/Generator/ItemTagCreating.h"
#include "GameCore/User/SaveManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/core/Runtime.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineWorld.h"
#include "engine/navigation/NavigationWorld.h"

namespace ItemsTests {

using GameCore::DifficultyType;

namespace {
// Each case is a pair of difficulty and random seed, and each builds its own runtime and loads the
// real match scene.
class AuthoredItems : public ::testing::TestWithParam<std::tuple<DifficultyType, uint32_t>> {
protected:
    void SetUp() override {
        // The resource cache and the log are shared by all cases in the process, so both are
        // emptied first. Otherwise an earlier case's errors would show up in this one.
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        auto [type, seed] = GetParam();
        h = std::make_unique<Engine::Testing::EngineHarness>(Engine::Testing::HarnessOptions{
            .frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = seed});
        h->runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<Engine::NavigationWorld>());
        h->runtime().AddModule(std::make_unique<Engine::AnimationWorld>());
        h->runtime().AddModule(std::make_unique<Engine::TimelineWorld>());
        h->runtime().AddModule(std::make_unique<Engine::CameraWorld>());
        SaveManager::set_IsFinishGameTutorial(true);
        SaveManager::set_IsFinishAllTutorial(true);
        auto* go = GameObject::Create("Difficulty");
        // Kept inactive while the component is added, so that its config and type are filled in
        // before activation starts it.
        go->SetActive(false);
        auto* controller = go->AddComponent<DifficultyController>();
        controller->config = Engine::Resources::Load<DifficultyConfig>("config/DifficultyConfig.json");
        controller->currentType = type;
        go->SetActive(true);
        // Lets the difficulty object survive the scene load on the next line, since the match
        // needs its settings as it starts.
        Engine::Object::DontDestroyOnLoad(go);
        scene = h->runtime().LoadSceneFromPath("scenes/Game.json", "Game");
    }
    void TearDown() override {
        // The runtime goes first, while the static config is still there for anything that reads
        // it on the way out. The config is then cleared so that it cannot leak into the next case.
        h.reset();
        DifficultyController::Config.reset();
    }
    std::unique_ptr<Engine::Testing::EngineHarness> h;
    Engine::Scene* scene = nullptr;
};

// Every error but the difficulty's name, which applying a difficulty writes to the error log.
std::string Errors(DifficultyType applied) {
    std::string all;
    for (const auto& e : Engine::Debug::Entries())
        if ((e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception) && e.message != DifficultyTypeName(applied))
            all += e.message + "\n";
    // Returned as joined text, so a failed comparison with the empty string prints the messages
    // themselves.
    return all;
}
}  // namespace

TEST_P(AuthoredItems, EveryKindFindsItsPointsAndTheMatchIsFilled) {
    ASSERT_NE(scene, nullptr);
    DifficultyType type = std::get<0>(GetParam());
    const auto& list =
        DifficultyController::Instance()->GetCurrentDifficultyData()->ItemGeneratorConfig.ItemConfig->ItemsToSpawn;
    // Before the first frame: every authored point, none used yet.
    std::vector<ItemTagCreating*> points;
    // A tagged object without the component puts a null in the list, which the loop below turns
    // into a failure before using it.
    for (GameObject* go : GameObject::FindGameObjectsWithTag("ItemTag"))
        points.push_back(go->GetComponent<ItemTagCreating>());
    int total = 0, coinPoints = 0, heartPoints = 0;
    for (auto* p : points) {
        ASSERT_NE(p, nullptr);
        // The yes or no answer is added as 1 or 0. A point that accepts several kinds is counted
        // once for each of them.
        coinPoints += p->IsContains(ItemType::Coin);
        heartPoints += p->IsContains(ItemType::Heart);
        EXPECT_NO_THROW(p->Location()) << p->name() << " lies in a room";
    }
    for (const auto& row : list) {
        int n = 0;
        for (auto* p : points) n += p->IsContains(row.GetItemType());
        // Each row is compared with all the points that accept its kind. A row asking for 3 needs
        // at least 3 such points and adds 3 to the total.
        EXPECT_GE(n, row.Amount()) << ItemTypeName(row.GetItemType()) << " on " << DifficultyTypeName(type);
        total += row.Amount();
    }
    EXPECT_GE(coinPoints, 1);
    EXPECT_GE(heartPoints, 1);

    // The points were counted before this, and the items they receive are counted after it.
    h->Step(2);
    EXPECT_EQ(Errors(std::get<0>(GetParam())), "");
    // The puzzles make items of their own: the item a lock holds and the shadow of a wanted one.
    int puzzleItems = static_cast<int>(Engine::FindObjectsOfType<ItemLock>().size());
    // A lock adds one item in every case, but an object that wants an item adds one only when it
    // has a view tag set.
    for (auto* r : Engine::FindObjectsOfType<GameCore::InteractiveObject::RequareObject::ItemRequareObject>())
        puzzleItems += r->_viewItemTag ? 1 : 0;
    // An exact match, so an item too many fails as surely as one missing. With 10 items listed,
    // one lock and two wanting objects of which one has a view tag, the presenter must hold 12.
    EXPECT_EQ(static_cast<int>(StartUp::Instance()->ItemPresenter()->Items().size()), total + puzzleItems);
    EXPECT_FALSE(Engine::FindObjectsOfType<CollectableItem_Coins>().empty());
    EXPECT_EQ(list.front().Amount() >= 1, true);
}

// Four difficulties with three seeds each make 12 cases. Several seeds are used because the choice
// of points is random, and one lucky layout would prove little.
INSTANTIATE_TEST_SUITE_P(Difficulties, AuthoredItems,
                         ::testing::Combine(::testing::Values(DifficultyType::Ghost, DifficultyType::Easy,
                                                              DifficultyType::Normal, DifficultyType::Hard),
                                            ::testing::Values(1u, 7u, 42u)),
                         [](const auto& info) {
                             // Joins the difficulty's name and the seed with an underscore. The
                             // test framework needs each name to be unique and made only of
                             // letters, digits and underscores.
                             return DifficultyTypeName(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace ItemsTests
