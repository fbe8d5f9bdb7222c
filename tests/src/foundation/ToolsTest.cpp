// Pools, singletons and the small utilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "GameCore/Tools/Dice.h"
#include "GameCore/Tools/Extensions.h"
#include "GameCore/Tools/HideOnPlay.h"
#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/Tools/Log.h"
#include "GameCore/Tools/NavMeshTools.h"
#include "GameCore/Tools/ObjectPool.h"
#include "GameCore/Tools/TimeTools.h"
#include "GameCore/Tools/WardenSTone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

using namespace GameCore;

namespace {

// A minimal component for the pool and component tests. Its one serialised value, id, starts at 0,
// so a test can set it on a single instance and then find that instance again through a predicate.
class Pooled : public Engine::Behaviour {
public:
    int id = 0;
    void Fields(Engine::FieldVisitor& f) override { f("id", id); }
};
ENGINE_REGISTER(Pooled, "Tests.Pooled").Base("Engine.Behaviour");

// The class passes itself to the template, so Instance() returns a typed Keeper pointer. The test
// below expects the object that holds it to be named "Keeper" as well.
class Keeper : public WardenSTone<Keeper> {};

class ToolsTest : public FoundationTests::EngineFixture {};

TEST_F(ToolsTest, PoolHandsOutTheTemplateFirstThenCopiesAndReusesFreedOnes) {
    auto* holder = Engine::GameObject::Create("holder");
    auto* tmplGo = Engine::GameObject::Create("item");
    tmplGo->transform()->SetParent(holder->transform());
    auto* tmpl = tmplGo->AddComponent<Pooled>();
    // Building the pool switches the template off, and being off is what marks an element as free.
    // That is why the first Get below returns the template itself and not a copy.
    ObjectPool<Pooled> pool(tmpl);
    EXPECT_FALSE(tmplGo->activeSelf());

    Pooled* first = pool.Get(tmpl);
    EXPECT_EQ(first, tmpl);
    // Get returns elements still inactive, and it is the caller who claims one by activating it.
    // Without this call the next Get would find the template free and return it again.
    first->gameObject()->SetActive(true);

    Pooled* second = pool.Get(tmpl);
    EXPECT_NE(second, tmpl);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->transform()->parent(), holder->transform());  // under the template's own parent
    second->gameObject()->SetActive(true);

    second->gameObject()->SetActive(false);  // its user is done with it
    EXPECT_EQ(pool.Get(tmpl), second);
    // Two elements, the template and one copy: reusing the freed copy added nothing to the list.
    EXPECT_EQ(pool.list.size(), 2u);
}

TEST_F(ToolsTest, PoolWithEveryElementActiveMakesExactlyOneCopyPerGet) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* tmpl = Engine::GameObject::Create("item")->AddComponent<Pooled>();
    ObjectPool<Pooled> pool(tmpl);
    // Takes the template out of the free elements, so each Get in the loop finds nothing to reuse
    // and has to copy.
    pool.Get(tmpl)->gameObject()->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        // The template has no parent here, so the copy's parent can only come from this second
        // argument.
        Pooled* copy = pool.Get(tmpl, parent->transform());
        EXPECT_EQ(copy->transform()->parent(), parent->transform());
        copy->gameObject()->SetActive(true);
        // The list holds the template plus i + 1 copies: 2 after the first pass and 4 after the
        // last.
        EXPECT_EQ(pool.list.size(), static_cast<size_t>(i + 2));
    }
    pool.DeactivateAll();
    EXPECT_TRUE(pool.GetActiveElements([](Pooled* p) { return p->gameObject()->activeSelf(); }).empty());
    // The predicate alone decides what GetActiveElements returns. After DeactivateAll a predicate
    // that accepts everything still gets all four elements, so a caller who wants only active ones
    // must test for that himself, as the line above does.
    EXPECT_EQ(pool.GetActiveElements([](Pooled*) { return true; }).size(), 4u);
}

TEST_F(ToolsTest, PoolElementIsFreeByItsOwnFlagWhateverItsParents) {
    auto* parent = Engine::GameObject::Create("parent");
    auto* tmpl = Engine::GameObject::Create("item")->AddComponent<Pooled>();
    tmpl->transform()->SetParent(parent->transform());
    ObjectPool<Pooled> pool(tmpl);
    pool.Get(tmpl)->gameObject()->SetActive(true);
    parent->SetActive(false);  // hides the element, but it is still in use
    // The template is inactive in the hierarchy but its own flag is still set. A pool that looked
    // at the hierarchy would hand the same element to a second user as soon as a parent was
    // hidden.
    EXPECT_NE(pool.Get(tmpl), tmpl);
}

TEST_F(ToolsTest, PoolPassesOverElementsDestroyedElsewhere) {
    auto* tmpl = Engine::GameObject::Create("item")->AddComponent<Pooled>();
    ObjectPool<Pooled> pool(tmpl);
    ASSERT_EQ(pool.Get(tmpl), tmpl);
    tmpl->gameObject()->SetActive(true);
    Pooled* copy = pool.Get(tmpl);
    ASSERT_NE(copy, tmpl);
    // Set after the copy was made, so the copy keeps id 0 and only the template matches the search
    // below.
    tmpl->id = 7;
    Engine::Object::Destroy(copy->gameObject());
    // Runs a frame so that the destruction has taken effect before the pool is searched.
    Frame();
    // The predicate reads through its pointer, so the pool has to drop destroyed elements before
    // calling it.
    EXPECT_EQ(pool.GetActive([](Pooled* p) { return p->id == 7; }), tmpl);
    EXPECT_EQ(pool.GetActiveElements([](Pooled*) { return true; }).size(), 1u);
    tmpl->gameObject()->SetActive(false);
    EXPECT_EQ(pool.Get(tmpl), tmpl);
}

TEST_F(ToolsTest, WardenStoneCreatesAKeptObjectAndAnotherAfterItIsDestroyed) {
    // Nothing has set up a Keeper, so this first call has to create both the object and its
    // component; later calls return the same one.
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Keeper");
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), rt_->DontDestroyScene());
    Engine::Object::Destroy(first->gameObject());
    Frame();
    Keeper* second = Keeper::Instance();
    ASSERT_NE(second, nullptr);
    // Checks that the second instance is alive and does not compare it with the first, because a
    // new object may be given the address of the destroyed one.
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(ToolsTest, AddMissingComponentAddsOnlyWhenAbsent) {
    auto* go = Engine::GameObject::Create("obj");
    auto* a = Extensions::AddMissingComponent<Pooled>(go);
    EXPECT_EQ(Extensions::AddMissingComponent<Pooled>(go), a);
    EXPECT_EQ(go->GetComponents<Pooled>().size(), 1u);
}

// Has just the two setters that SetRect calls. SetRect accepts any type with them, so the
// arithmetic can be tested without a real UI object.
struct FakeRect {
    Engine::Vector2 min, max;
    void set_offsetMin(const Engine::Vector2& v) { min = v; }
    void set_offsetMax(const Engine::Vector2& v) { max = v; }
};

TEST(Extensions, SetRectInsetsFromTheAnchors) {
    FakeRect r;
    // The arguments are left, right, top and bottom. Left 1 and bottom 4 go into the minimum
    // offset as they are, while right 2 and top 3 are negated in the maximum offset, since insets
    // from those sides point back toward the middle.
    Extensions::SetRect(&r, 1, 2, 3, 4);
    EXPECT_FLOAT_EQ(r.min.x, 1);
    EXPECT_FLOAT_EQ(r.min.y, 4);
    EXPECT_FLOAT_EQ(r.max.x, -2);
    EXPECT_FLOAT_EQ(r.max.y, -3);
}

struct HideCase {
    std::string text, hidden;
};

class HideText : public ::testing::TestWithParam<HideCase> {};

TEST_P(HideText, WrapsEveryCharacterOutsideTags) { EXPECT_EQ(Extensions::Hide(GetParam().text), GetParam().hidden); }

// The colour's last two digits are its alpha, so the wrapped character is invisible yet still
// takes up its place in the layout.
const std::string O = "<color=#ffffff00>", C = "</color>";
// The cases cover empty text, one wrapper per character, tags left bare, a Cyrillic letter of two
// bytes wrapped as one character, and a "<" that is never closed, after which the rest is copied
// unwrapped. Tests are named by index because the texts hold characters that a test name may not
// contain.
INSTANTIATE_TEST_SUITE_P(Cases, HideText,
                         ::testing::Values(HideCase{"", ""}, HideCase{"ab", O + "a" + C + O + "b" + C},
                                           HideCase{"<b>x</b>", "<b>" + O + "x" + C + "</b>"},
                                           HideCase{"дa", O + "д" + C + O + "a" + C},
                                           HideCase{"a<open", O + "a" + C + "<open"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each call removes the first invisible wrapper and keeps its character, so "ab" needs two calls.
// Text with no wrapper comes back unchanged.
TEST(Extensions, DeHideFirstRevealsOneCharacterAtATime) {
    std::string t = Extensions::Hide("ab");
    t = Extensions::DeHideFirst(t);
    EXPECT_EQ(t, "a" + O + "b" + C);
    t = Extensions::DeHideFirst(t);
    EXPECT_EQ(t, "ab");
    EXPECT_EQ(Extensions::DeHideFirst("plain"), "plain");
}

struct DiceCase {
    int winRange, faces;
    int minWins, maxWins;  // out of 2000 throws
};

// Uses WithParamInterface because EngineFixture already is a test class; TestWithParam would bring
// in a second test base.
class DiceThrow : public FoundationTests::EngineFixture, public ::testing::WithParamInterface<DiceCase> {};

TEST_P(DiceThrow, WinsBelowTheRange) {
    // The fixed seed gives the same throws on every run, so the win bounds cannot fail by chance.
    Engine::Random::InitState(7);
    int wins = 0;
    for (int i = 0; i < 2000; ++i) wins += Dice::ThrowBool(GetParam().winRange, GetParam().faces) ? 1 : 0;
    EXPECT_GE(wins, GetParam().minWins);
    EXPECT_LE(wins, GetParam().maxWins);
}

// A throw wins when the draw is below winRange: zero or less never wins, and a range that reaches
// the number of faces always does. For 15 of 100 about 300 wins in 2000 are expected, and the
// bounds allow 80 either way. Zero or negative faces draw 0, which is below 1 but not below 0.
INSTANTIATE_TEST_SUITE_P(Ranges, DiceThrow,
                         ::testing::Values(DiceCase{0, 100, 0, 0}, DiceCase{-3, 100, 0, 0}, DiceCase{100, 100, 2000, 2000},
                                           DiceCase{150, 100, 2000, 2000}, DiceCase{15, 100, 220, 380},
                                           // no faces: the draw is 0
                                           DiceCase{1, 0, 2000, 2000}, DiceCase{0, 0, 0, 0}, DiceCase{1, -4, 2000, 2000}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -3 is spelled "minus3",
                             // giving "Winminus3Of100".
                             auto n = [](int v) { return v < 0 ? "minus" + std::to_string(-v) : std::to_string(v); };
                             return "Win" + n(info.param.winRange) + "Of" + n(info.param.faces);
                         });

TEST_F(ToolsTest, TimeStampIsWholeUtcSecondsOfTheWallClock) {
    Engine::ManualWallClock wall;
    wall.SetUtcMilliseconds(1767225600999LL);  // 2026-01-01T00:00:00.999Z
    // A second runtime beside the fixture's own. TimeStamp has to read this one's clock to give
    // the expected value.
    Engine::Runtime rt(Engine::RuntimeOptions{.wallClock = &wall});
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(TimeTools::TimeStamp(), 1767225600);
}

TEST_F(ToolsTest, NearestPointWithoutAMeshNearIsThePointItself) {
    Engine::Vector3 p(1, 3, 2);
    // No navigation mesh has been built, so the lookup falls back to its input and callers always
    // get a usable point.
    Engine::Vector3 q = NavMeshTools::GetNearest(p);
    EXPECT_FLOAT_EQ(q.x, 1);
    EXPECT_FLOAT_EQ(q.y, 3);
    EXPECT_FLOAT_EQ(q.z, 2);
}

TEST(NavMeshTools, LengthSumsTheSegmentsBetweenCorners) {
    EXPECT_FLOAT_EQ(NavMeshTools::GetLength(std::vector<Engine::Vector3>{}), 0);
    EXPECT_FLOAT_EQ(NavMeshTools::GetLength(std::vector<Engine::Vector3>{Engine::Vector3(1, 1, 1)}), 0);
    // The first segment is 5 long (a 3-4-5 triangle) and the second 2, which makes 7. With fewer
    // than two corners there is no segment and the length is 0.
    EXPECT_FLOAT_EQ(NavMeshTools::GetLength(std::vector<Engine::Vector3>{Engine::Vector3(0, 0, 0), Engine::Vector3(3, 4, 0), Engine::Vector3(3, 4, 2)}), 7);
}

TEST_F(ToolsTest, LexiLocTranslatesAppliesParametersAndTranslatesTermValues) {
    // The header row names the languages after the key column, and the first of them, English, is
    // current until SetLanguage is called.
    LoadTerms(
        "Key,English,Русский\n"
        "Common.Shop.Receive,Receive,Получить\n"
        "Msg.Found,Found {[item]} x{[count]},Найдено {[item]} x{[count]}\n"
        "Items.Key,the key,ключ\n");
    EXPECT_EQ(LexiLoc::Get("Common.Shop.Receive"), "Receive");
    EXPECT_EQ(LexiLoc::Localized("Common.Shop.Receive"), "Receive");
    // The value "Items.Key" is itself a term, so it is translated before it goes into the text;
    // the number 2 is inserted as it is.
    EXPECT_EQ(LexiLoc::Get("Msg.Found", {{"item", "Items.Key"}, {"count", 2}}), "Found the key x2");
    // An unknown key gives empty text, not the key.
    EXPECT_EQ(LexiLoc::Get("Missing.Term"), "");
    EXPECT_EQ(LexiLoc::GetLanguages(), (std::vector<std::string>{"English", "Русский"}));
    LexiLoc::SetLanguage("Русский");
    EXPECT_EQ(LexiLoc::GetCurrentLanguage(), "Русский");
    EXPECT_EQ(LexiLoc::Get("Msg.Found", {{"item", "Items.Key"}, {"count", 2}}), "Найдено ключ x2");
    LexiLoc::SetLanguage("Klingon");  // unknown: the current language stays
    EXPECT_EQ(LexiLoc::GetCurrentLanguage(), "Русский");
}

TEST_F(ToolsTest, LexiLocPreparesRightToLeftText) {
    LoadTerms("Key,Hebrew\nHello,שלום\n");
    // The expected text has the same letters in reverse order, ready for a renderer that places
    // characters from left to right.
    EXPECT_EQ(LexiLoc::Get("Hello"), "םולש");
}

// A plain TEST, so there is no engine fixture and no terms are loaded. The log calls have no
// result to check; they only have to return.
TEST(LexiLoc, WithoutTablesEverythingIsEmpty) {
    EXPECT_EQ(LexiLoc::Get("Any"), "");
    EXPECT_TRUE(LexiLoc::GetLanguages().empty());
    Log::Write("nothing {0}", 1);  // discarded
    Log::Warning("nothing");
    Log::Error("nothing {0} {1}", "a", 2.5);
}

TEST_F(ToolsTest, HideOnPlayDeactivatesItsObjectWhenItStarts) {
    auto* marker = Engine::GameObject::Create("marker");
    marker->AddComponent<HideOnPlay>();
    // Adding the component changes nothing yet; the object is hidden in the frame where the
    // component starts.
    EXPECT_TRUE(marker->activeSelf());
    Frame();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_NE(Engine::TypeRegistry::Get().Find("GameCore.HideOnPlay"), nullptr);
}

}  // namespace
