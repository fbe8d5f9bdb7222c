// Tween buttons (lock, openable by the player, one-way and reverting switches) and collision
// buttons (matching kind, one-way, disabled on Ghost).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/Button/InteractiveCollisionButton.h"
#include "GameCore/InteractiveObject/Button/InteractiveTweenButton.h"
#include "GameCore/Item/ItemTag.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/physics/Collider.h"
#include "engine/testing/EngineHarness.h"

namespace {

using namespace GameCore;
using namespace GameCore::InteractiveObject::Button;
using Engine::GameObject;

// Drives wall buttons through small JSON scenes and reads the results from bool cells, the
// button's collider and the messages sent to the player. Each test fills placeholders in a
// component text, and Load puts that text on the Button object beside cells for may-click, on and
// lock. Tests then call Action for a player's tap or Apply for an item's hit, with no frame in
// between. SetUp connects the static message event and the localization table, and TearDown
// disconnects them.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, since an empty match is
    // found at every position and the loop would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::Clear();
        h = std::make_unique<Engine::Testing::EngineHarness>(
            Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 5});
        // Messages are expected in their translated form: the button is given Btn.Lock and the
        // test sees Locked.
        ASSERT_TRUE(loc.LoadTableFromString("Key,English\nBtn.Lock,Locked\nBtn.Ok,Done\n"));
        // Hands out a pointer to this fixture's own table, so TearDown has to set it back to null
        // before the fixture dies.
        Engine::LocalizationManager::SetCurrent(&loc);
        UIEventManager::OnIngameMessage.Subscribe(Action<std::string>([this](std::string m) { messages.push_back(m); }));
    }
    void TearDown() override {
        // SetUp keeps no handle to its subscription, so the whole list is emptied. Otherwise a
        // callback capturing this would outlive the fixture.
        for (auto& cb : UIEventManager::OnIngameMessage.GetInvocationList()) UIEventManager::OnIngameMessage.UnSubscribe(cb);
        Engine::LocalizationManager::SetCurrent(nullptr);
        h.reset();
    }
    // The argument is component text, not whole objects: it lands in the Button's component list
    // after the box collider. A failed ASSERT here ends only this helper, and the calling test
    // carries on.
    void Load(const std::string& objects, bool locked = false) {
        ASSERT_NE(h->LoadSceneJson(Replace(R"({ "objects": [
          { "id": "can", "name": "Can", "components": [{ "type": "GameCore.BoolCellContainer", "Value": true }] },
          { "id": "on", "name": "On", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "lock", "name": "Lock", "components": [{ "type": "GameCore.BoolCellContainer", "Value": %LOCK% }] },
          { "id": "btn", "name": "Button", "components": [{ "type": "Engine.BoxCollider" }, )" + objects + " ] } ] }", "%LOCK%", locked ? "true" : "false"), "Match"),
                  nullptr);
        h->Step();
    }
    static bool On() { return GameObject::Find("On")->GetComponent<BoolCellContainer>()->Cell.value(); }
    static bool ColliderOn() { return GameObject::Find("Button")->GetComponent<Engine::Collider>()->enabled(); }

    std::unique_ptr<Engine::Testing::EngineHarness> h;
    Engine::LocalizationManager loc;
    std::vector<std::string> messages;
};

// One expected state per tap in each list, so both must have the same length. At least one tap has
// to send a message, because the test reads the last one.
struct TweenCase {
    bool locked, openWithPlayer, cantTurnOff, revert;
    std::vector<bool> onAfterTaps, colliderAfterTaps;
    std::string message;
};

class TweenButtons : public Buttons, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenButtons, TapsFollowTheLockAndTheTurnOffFlags) {
    const TweenCase& c = GetParam();
    std::string spec = R"({ "type": "GameCore.InteractiveObject.Button.InteractiveTweenButton", "CanClickOnButton": "#can", "IsActive": "#on",
        "IsLock": "#lock", "_colliders": ["#btn"], "_properties": { "IsOpenWithPlayer": %OPEN%, "IsCantTurnOff": %CANT%,
        "IsRewertCantTurnOff": %REV%, "LockMessage": "Btn.Lock", "SuccessMessage": "Btn.Ok" } })";
    spec = Replace(Replace(Replace(spec, "%OPEN%", c.openWithPlayer ? "true" : "false"), "%CANT%", c.cantTurnOff ? "true" : "false"),
                   "%REV%", c.revert ? "true" : "false");
    Load(spec, c.locked);
    auto* button = GameObject::Find("Button")->GetComponent<InteractiveTweenButton>();
    // Action is called directly, so a tap arrives even when the collider is off; the reverting
    // case needs that for its second tap.
    for (size_t i = 0; i < c.onAfterTaps.size(); ++i) {
        button->Action(nullptr);
        EXPECT_EQ(On(), c.onAfterTaps[i]) << "tap " << i;
        EXPECT_EQ(ColliderOn(), c.colliderAfterTaps[i]) << "tap " << i;
    }
    EXPECT_EQ(messages.back(), c.message);
}

// A locked button and one not open to the player both refuse and answer Locked. A plain button
// goes on, off, on and keeps its collider. With cantTurnOff the first tap turns it on and its
// collider off. With revert the first tap does the same, and the second turns the button off and
// the collider on again.
INSTANTIATE_TEST_SUITE_P(
    Flags, TweenButtons,
    ::testing::Values(TweenCase{true, true, false, false, {false, false}, {true, true}, "Locked"},
                      TweenCase{false, false, false, false, {false}, {true}, "Locked"},
                      TweenCase{false, true, false, false, {true, false, true}, {true, true, true}, "Done"},
                      TweenCase{false, true, true, false, {true}, {false}, "Done"},
                      TweenCase{false, true, false, true, {true, false}, {false, true}, "Done"}));

TEST_F(Buttons, AClosedButtonCellMakesATapDoNothing) {
    std::string spec = R"({ "type": "GameCore.InteractiveObject.Button.InteractiveTweenButton", "CanClickOnButton": "#can", "IsActive": "#on",
        "IsLock": "#lock", "_properties": { "IsOpenWithPlayer": true } })";
    Load(spec);
    // The scene starts with this cell true, so it is closed only after loading. The tap must then
    // change nothing and send no message either.
    GameObject::Find("Can")->GetComponent<BoolCellContainer>()->SetValue(false);
    GameObject::Find("Button")->GetComponent<InteractiveTweenButton>()->Action(nullptr);
    EXPECT_FALSE(On());
    EXPECT_TRUE(messages.empty());
}

class CollisionButtons : public Buttons {
protected:
    // Builds a button that reacts to items of type 2, which the tests below meet with Ball. Sets
    // button, so it must run before any call to Apply.
    void LoadCollision(bool cantTurnOff, bool ghostOff) {
        std::string spec = R"({ "type": "GameCore.InteractiveObject.Button.InteractiveCollisionButton", "CanClickOnButton": "#can",
            "IsActive": "#on", "_colliders": ["#btn"], "isNeedDisableGhost": %GHOST%,
            "_properties": { "TargetItemType": 2, "IsCantTurnOff": %CANT%, "LockMessage": "Btn.Lock" } })";
        Load(Replace(Replace(spec, "%CANT%", cantTurnOff ? "true" : "false"), "%GHOST%", ghostOff ? "true" : "false"));
        button = GameObject::Find("Button")->GetComponent<InteractiveCollisionButton>();
    }
    // Shares its name with the Item namespace. A name in front of :: is looked up only among
    // namespaces and types, so Item::ItemType still means the namespace here and in the tests.
    Item::ItemTag* Item(Item::ItemType kind) {
        auto* tag = GameObject::Create("Item")->AddComponent<Item::ItemTag>();
        tag->set_ItemType(kind);
        return tag;
    }
    InteractiveCollisionButton* button = nullptr;
};

TEST_F(CollisionButtons, EveryMatchingItemTogglesItAndOtherKindsDoNot) {
    LoadCollision(false, false);
    button->Apply(Item(Item::ItemType::Key_Hall));
    EXPECT_FALSE(On());
    button->Apply(Item(Item::ItemType::Ball));
    EXPECT_TRUE(On());
    button->Apply(Item(Item::ItemType::Ball));
    EXPECT_FALSE(On());
    // A two-way button has to keep its collider, or the next item could not hit it.
    EXPECT_TRUE(ColliderOn());
    button->Action(nullptr);
    // Compared with the whole list: the tap by hand is refused with the lock message, and the
    // three hits before it sent none.
    EXPECT_EQ(messages, std::vector<std::string>{"Locked"});
    EXPECT_FALSE(On());
}

TEST_F(CollisionButtons, AOneWayButtonTurnsItsCollidersOffAtTheFirstHit) {
    LoadCollision(true, false);
    button->Apply(Item(Item::ItemType::Ball));
    EXPECT_TRUE(On());
    EXPECT_FALSE(ColliderOn());
}

TEST_F(CollisionButtons, OnGhostAOneWayButtonStartsDisabled) {
    auto* go = GameObject::Create("Difficulty");
    // Held inactive until the config and the difficulty are set, so the controller wakes with both
    // in place.
    go->SetActive(false);
    auto* d = go->AddComponent<DifficultyController>();
    d->config = std::make_shared<DifficultyConfig>();
    d->currentType = DifficultyType::Ghost;
    go->SetActive(true);
    // LoadCollision loads a new scene, which would otherwise destroy the controller before the
    // button starts up and asks for the difficulty.
    Engine::Object::DontDestroyOnLoad(go);
    LoadCollision(true, true);
    // Nothing has hit the button yet, so the collider was turned off at start-up and not by a hit
    // as in the test above.
    EXPECT_FALSE(ColliderOn());
}

}  // namespace
