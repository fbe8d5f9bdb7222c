// The house's puzzles played through in the match scene: the bedroom keypad with the code read
// off the kitchen display, the living-room box opened with its key, the bathroom valve socket on
// the difficulties that have it, the bolt cutter released by the corridor switch, the ball on
// its plate and the piano's lure.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameCore/Bot/Attention.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Difficulty/DifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveButton.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveDisplay.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveKeybord.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "GameCore/InteractiveObject/ItemLock.h"
#include "GameCore/InteractiveObject/RequareObject/ItemRequareObject.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/ItemPresenter.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/User/SaveManager.h"
#include "HouseFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace HouseTest {
namespace {

using GameCore::BoolCellContainer;
using GameCore::DifficultyType;
using GameCore::Item::ItemTag;
using GameCore::Item::ItemType;
using namespace GameCore::InteractiveObject::Button::DisplayCode;

// The match scene on a chosen difficulty (none: the scene's own default).
class HousePuzzles : public HouseFixture {
protected:
    // Without a chosen difficulty nothing is added. A derived fixture that wants one has to set
    // difficulty_ before it calls this.
    void AddModules() override {
        if (!difficulty_) return;
        // A profile past the game tutorial: the match applies its difficulty and spawns items.
        GameCore::SaveManager::set_IsFinishGameTutorial(true);
        GameCore::SaveManager::set_IsFinishAllTutorial(true);
        auto* go = GameObject::Create("Difficulty");
        // The object stays inactive while it is put together, so the controller wakes only at
        // SetActive(true) below, with its config and type already in place.
        go->SetActive(false);
        auto* controller = go->AddComponent<GameCore::DifficultyController>();
        controller->config = Resources::Load<GameCore::DifficultyConfig>("config/DifficultyConfig.json");
        controller->currentType = *difficulty_;
        go->SetActive(true);
        // Keeps the controller alive when a scene is loaded after this point.
        Object::DontDestroyOnLoad(go);
    }
    void SetUp() override {
        HouseFixture::SetUp();
        messages.clear();
        onMessage = GameCore::Action<std::string>([this](std::string m) { messages.push_back(m); });
        // Item messages arrive as terms and are translated before they are stored, so both kinds
        // of message end up in one list as the text the player reads. Said depends on this.
        onItemMessage = GameCore::Action<std::string, ItemType>(
            [this](std::string term, ItemType) { messages.push_back(GameCore::LexiLoc::Localized(term)); });
        // Subscribed after the base SetUp, so the list leaves out whatever was said while the
        // scene was being built, but includes the five steps below.
        GameCore::UIEventManager::OnIngameMessage.Subscribe(onMessage);
        GameCore::UIEventManager::OnInGameItemMessage.Subscribe(onItemMessage);
        h->Step(5);  // spawned, items prepared
    }
    void TearDown() override {
        GameCore::UIEventManager::OnIngameMessage.UnSubscribe(onMessage);
        GameCore::UIEventManager::OnInGameItemMessage.UnSubscribe(onItemMessage);
        HouseFixture::TearDown();
        // Config is static and would otherwise carry this test's difficulty into the next one.
        GameCore::DifficultyController::Config.reset();
    }

    // A missing object is recorded as a failure, but the test runs on and gets null, so callers
    // that need to stop check the result themselves.
    static GameObject* Find(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    // The action button on the object under the crosshair: every interactive part of it acts.
    static void Tap(const std::string& name) {
        GameObject* go = Find(name);
        ASSERT_NE(go, nullptr);
        // The search goes up through the parents, so a tap may name a child part of an interactive
        // object.
        auto* visual = go->GetComponentInParent<GameCore::InteractiveObject::VisualInteraction>();
        ASSERT_NE(visual, nullptr) << name;
        // Clicking is allowed by hand because the test aims no crosshair at the object.
        visual->SetCanClick(true);
        visual->UseAction();
    }
    // The bedroom door's tap, as the crosshair offers it.
    static void TapBedroomDoor() {
        auto* door = DoorNamed("BedroomDoor");
        door->DevSettings().CanClickOnDoor->SetValue(true);
        door->Action(nullptr);
    }
    // A missing object also gives false, but it is recorded as a failure first, so an EXPECT_FALSE
    // on a mistyped name cannot pass unnoticed.
    static bool Cell(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go && go->GetComponent<BoolCellContainer>()->Cell.value();
    }
    static GameCore::Item::StartUp* Items() { return GameCore::Item::StartUp::Instance(); }
    // A registered item of the kind put into the player's hand.
    ItemTag* Hold(ItemType kind) {
        // The item is generated through the match's own generator and then goes through the
        // inventory's normal AddItem. The hand should be free beforehand: a test that holds one
        // item after another removes the first. The tag is returned so that the test can follow
        // where the item ends up.
        ItemTag* tag = Items()->ItemGenerator()->GenerateItem(kind, nullptr);
        tag->transform()->set_position({11, 0.2f, 1});
        EXPECT_TRUE(Items()->Inventory()->AddItem(tag));
        EXPECT_TRUE(Items()->Inventory()->Hand().IsBusy());
        return tag;
    }
    // Null when no item of the kind is registered, which the box test uses to show that the reward
    // does not exist yet.
    static ItemTag* ItemOfKind(ItemType kind) { return Items()->ItemPresenter()->GetItemTagByType(kind); }
    // Looks through everything said since the list was last cleared, not only the latest message,
    // and compares the translated text with the stored text.
    bool Said(const std::string& term) const {
        for (const auto& m : messages)
            if (m == GameCore::LexiLoc::Localized(term)) return true;
        return false;
    }

    std::optional<DifficultyType> difficulty_;
    std::vector<std::string> messages;
    GameCore::Action<std::string> onMessage;
    GameCore::Action<std::string, ItemType> onItemMessage;
};

// ---------------------------------------------------------------------------------------------
// The bedroom keypad.

class HouseKeypad : public HousePuzzles {
protected:
    void SetUp() override {
        HousePuzzles::SetUp();
        // The bot's random spawn may be on the landing, where it would catch the player while he
        // steps up to the keypad and back.
        if (Character::Bot* bot = GameCore::BotStatus::Bot()) bot->OnFreeze(true);
    }
    // Looked up afresh at each call, so no pointer is kept between tests.
    static InteractiveKeybord* Pad() { return Find("BedroomKeypad")->GetComponent<InteractiveKeybord>(); }
    // The code as the kitchen display shows it, one digit picture per image.
    static std::string CodeOnDisplay() {
        auto* display = Find("CodeDisplay")->GetComponent<InteractiveDisplay>();
        std::string code;
        for (auto& image : display->_images) {
            auto sprite = image ? image->sprite() : nullptr;
            // An image without a digit ends the reading with a question mark. Two digits followed
            // by a blank, such as 4 and 7, give "47?", which fails the length check; a blank in
            // fourth place keeps the length at 4 but fails the digit check.
            if (!sprite) return code + "?";
            const std::string& name = sprite->spriteName();  // "Digit7"
            code += name.substr(name.size() - 1);
        }
        return code;
    }
    // At the keypad, as its tap brings the player there.
    void StepUp() {
        // Held: a catch at the keypad would take the view, and the keys with it, away.
        GameCore::BotStatus::Bot()->OnFreeze(true);
        Stand({6.3f, 3.0f, 8.2f}, 90);
        Tap("BedroomKeypad");
        h->Step();
        // The step up has to be over before any key is pressed, because Release works out the
        // screen position of a key from where the camera is at that moment.
        ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the step up to the keypad ends";
    }
    // A pointer released over the key of that label ("0" to "9", "Enter", "Clear").
    void Release(const std::string& key) {
        GameObject* go = Find("Key" + key);
        ASSERT_NE(go, nullptr);
        // The key's place in the world is turned into the screen point to press, so the test goes
        // through real pointer input instead of calling the keypad. The z of the result is the
        // depth: a point behind the camera would also give x and y, but they would be meaningless.
        const Vector3 p = Camera::main()->WorldToScreenPoint(go->transform()->position());
        ASSERT_GT(p.z, 0) << "in front of the camera";
        // Press and release fall in separate frames, with one more step after the release so that
        // the keypad has handled it before the caller looks at the result.
        if (mouse_) {
            h->input().SetMousePosition({p.x, p.y});
            h->input().PressMouse(0);
            h->Step();
            h->input().ReleaseMouse(0);
        } else {
            h->input().TouchDown(0, {p.x, p.y});
            h->Step();
            h->input().TouchUp(0, {p.x, p.y});
        }
        h->Step();
    }
    // One full press and release for each character, so "123" goes to Key1, Key2 and Key3. Enter
    // and Clear are whole labels and have to go through Release directly.
    void Type(const std::string& code) {
        for (char c : code) Release(std::string(1, c));
    }
    static std::string Typed() { return Pad()->_text->text(); }
    static Color Signal() { return Pad()->_display->color(); }
    // The screens hang from what they show: the keypad's label, the display's first digit.
    static GameObject* KeypadScreen() { return Pad()->_text->transform()->parent()->parent()->gameObject(); }
    static GameObject* CodeScreen() {
        // Reached through the display's own reference to its image, two levels up, so the screen
        // can be examined even while it is switched off.
        return Find("CodeDisplay")->GetComponent<InteractiveDisplay>()->_images[0]->transform()->parent()->parent()->gameObject();
    }
    // How often the bedroom's area is in the bot's rounds.
    static int BedroomOnPatrol() {
        auto* points = Character::PointsContainer::Inst();
        EXPECT_NE(points, nullptr);
        // A count rather than a yes or no, so that a test can tell an area added once from one
        // added twice. Empty entries in the list are passed over.
        int n = 0;
        if (points)
            for (auto& p : points->PatrulePoints()) n += p && p->gameObject()->name() == "Bedroom";
        return n;
    }
    static bool BedroomDoorOpen() { return DoorNamed("BedroomDoor")->DoorIsOpen()->Cell.value(); }

    bool mouse_ = false;  // keys pressed by left clicks (the desktop) rather than touches
};

// The same keypad played with touches and with the desktop's mouse.
class HouseKeypadPointer : public HouseKeypad, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the input that Release uses: true for the mouse, false for touches.
    void SetUp() override {
        mouse_ = GetParam();
        HouseKeypad::SetUp();
    }
};

TEST_F(HouseKeypad, TheKitchenDisplayShowsAFourDigitCodeWithoutNinesThatTheKeypadWants) {
    const std::string code = CodeOnDisplay();
    ASSERT_EQ(code.size(), 4u) << code;
    // Leaves out 9 and also rejects the question mark that CodeOnDisplay puts in for a missing
    // digit.
    EXPECT_EQ(code.find_first_not_of("012345678"), std::string::npos) << code;
    EXPECT_EQ(Pad()->_code, code);
    EXPECT_EQ(Pad()->maxCharcter, 4);
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(HouseKeypad, ATapStepsThePlayerUpToTheKeypadAndTheNextStepsHimBackWithControlBack) {
    Transform* start = Find("BedroomKeypadStart")->transform();
    Transform* pad = Find("BedroomKeypad")->transform();
    auto at = [this] { return player->transform()->position(); };
    auto playing = [this](const char* state) {
        return player->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    Stand({6.0f, 3.0f, 8.6f}, 90);  // near the keypad, off the way's start
    // The height is remembered before the first animation, so both the step up and the step back
    // can be checked for lifting or sinking him.
    const float feet = at().y;

    Tap("BedroomKeypad");
    ASSERT_TRUE(PlayerAnim()->IsPlaying());
    h->Step(3);
    EXPECT_TRUE(playing("approachNumpad"));
    EXPECT_LT(Across(at(), start->position()), 0.05f) << "placed at the way's start";
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the step up ends";
    // The distance from the start to the keypad minus the distance from the player to the keypad
    // is how much nearer he came. With a start 0.90 m away and the player at 0.75 m, that is 0.15
    // m.
    EXPECT_NEAR(Across(start->position(), pad->position()) - Across(at(), pad->position()), 0.15f, 0.02f)
        << "a small step nearer";
    EXPECT_NEAR(at().y, feet, 0.01f) << "on the floor he stood on";
    EXPECT_TRUE(Pad()->_playerInvolved);
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::InGameLimitedUI);

    // The same tap while he is at the keypad takes him away from it, so the keypad's own state
    // decides which of the two animations plays.
    Tap("BedroomKeypad");
    ASSERT_TRUE(PlayerAnim()->IsPlaying());
    h->Step(3);
    EXPECT_TRUE(playing("moveAwayFromNumpad"));
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the step back ends";
    // The tolerance is tighter than on the way in: the step back must undo the step up, or
    // repeated visits would shift him a little each time.
    EXPECT_LT(Across(at(), start->position()), 0.02f) << "back where the way starts";
    EXPECT_NEAR(at().y, feet, 0.01f);
    EXPECT_FALSE(Pad()->_playerInvolved);
    EXPECT_FALSE(PlayerAnim()->AnimationMode());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::InGame);
    EXPECT_EQ(Typed(), "") << "nothing typed on the way";
}

TEST_F(HouseKeypad, TheBedroomDoorIsLockedAndItsRoomOffTheRoundsUntilTheKeypadIsUsed) {
    EXPECT_TRUE(DoorNamed("BedroomDoor")->DevSettings().DoorIsLock->Cell.value());
    EXPECT_EQ(BedroomOnPatrol(), 0);
    TapBedroomDoor();
    // As long as the wait in the test that opens the door, so a door that was able to open would
    // have done so by now.
    h->StepSeconds(1.5f);
    EXPECT_FALSE(BedroomDoorOpen());
    EXPECT_TRUE(Said("Door.Bedroom.Locked"));
}

TEST_P(HouseKeypadPointer, TheCodeReadOffTheDisplayOpensTheBedroom) {
    std::vector<std::string> events;
    GameCore::Action<std::string> onEvent([&](std::string e) { events.push_back(e); });
    GameCore::GameEventManager::OnInteraction.Subscribe(onEvent);
    const std::string code = CodeOnDisplay();
    StepUp();
    // Being involved and the limited UI go together: both are on while he stands at the keypad and
    // both are checked to be off again after the solve.
    EXPECT_TRUE(Pad()->_playerInvolved);
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::InGameLimitedUI);
    Type(code);
    EXPECT_EQ(Typed(), code);
    Release("Enter");
    h->Step(2);  // the solved cell follows its container
    // No second tap is made here. The right code followed by Enter starts the step back by itself.
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the move-away animation ends";
    GameCore::GameEventManager::OnInteraction.UnSubscribe(onEvent);

    EXPECT_TRUE(Cell("BedroomKeypadSolved"));
    EXPECT_FALSE(Find("BedroomKeypad")->GetComponent<Collider>()->enabled()) << "no longer offered";
    // A tap reaches every interactive part of the keypad, its event too: once at the tap that
    // brought the player there, once at the solve.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenBedroom", "OpenBedroom"}));
    EXPECT_FALSE(Pad()->_playerInvolved) << "stepped back";
    EXPECT_FALSE(player->GetComponent<GameCore::PlayerAnimController>()->AnimationMode()) << "controls back";
    EXPECT_EQ(GameCore::UI::UIManager::StateId(), GameCore::UI::ScreenStateEnum::InGame);
    EXPECT_EQ(Signal(), Pad()->_properties.EnterSignal.color);
    // The count was 0 while the room was locked. Exactly 1 shows that solving the keypad adds the
    // area without doubling it.
    EXPECT_EQ(BedroomOnPatrol(), 1) << "in the rounds once";
    EXPECT_FALSE(DoorNamed("BedroomDoor")->DevSettings().DoorIsLock->Cell.value());

    // The same tap that left the door shut while it was locked now opens it.
    TapBedroomDoor();
    h->StepSeconds(1.5f);
    EXPECT_TRUE(BedroomDoorOpen());
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_P(HouseKeypadPointer, AWrongCodeFlashesTheErrorColourAndTheDoorStaysLocked) {
    std::string wrong = CodeOnDisplay();
    ASSERT_EQ(wrong.size(), 4u);
    // Moves the first digit on by one within 0 to 8: 3 becomes 4, and 8 becomes (8 + 1) % 9 = 0.
    // The result always differs from the right digit and, as the code has no 9, stays among the
    // digits a code can have.
    wrong[0] = static_cast<char>('0' + (wrong[0] - '0' + 1) % 9);
    StepUp();
    Type(wrong);
    Release("Enter");
    // Read straight after Enter, while the error colour is still showing; 1.2 s later the signal
    // must be black again.
    EXPECT_EQ(Signal(), Pad()->_properties.ErrorSignal.color);
    EXPECT_EQ(Typed(), wrong) << "the digits stay";
    EXPECT_TRUE(Pad()->_playerInvolved) << "still at the keypad";
    h->StepSeconds(1.2f);
    EXPECT_EQ(Signal(), Color(0, 0, 0, 1));
    EXPECT_FALSE(Cell("BedroomKeypadSolved"));
    EXPECT_TRUE(DoorNamed("BedroomDoor")->DevSettings().DoorIsLock->Cell.value());

    // Cleared and typed again, the right code still opens it.
    for (int i = 0; i < 4; ++i) Release("Clear");
    // Four releases of Clear, as many as the digits typed, must leave the label empty. Any digit
    // left over would spoil the code typed next.
    EXPECT_EQ(Typed(), "");
    Type(CodeOnDisplay());
    Release("Enter");
    h->Step();
    EXPECT_TRUE(Cell("BedroomKeypadSolved"));
}

// Bool() yields false and true, so each test of the suite runs twice, and the suffix tells a touch
// failure from a mouse failure.
INSTANTIATE_TEST_SUITE_P(Pointers, HouseKeypadPointer, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Mouse" : "Touch"); });

TEST_F(HouseKeypad, TheKeypadsScreensShowOnlyNearThem) {
    // Starts at a spot away from both screens, then visits each one. The code screen is checked
    // again from the keypad, which shows that it also goes dark when he leaves.
    Stand({3.2f, 0.0f, 3.0f}, 0);
    h->Step(3);
    EXPECT_FALSE(CodeScreen()->activeSelf());
    EXPECT_FALSE(KeypadScreen()->activeSelf());
    Stand({1.0f, 0.0f, 9.0f}, -90);
    h->Step(3);
    EXPECT_TRUE(CodeScreen()->activeSelf()) << "in front of the kitchen display";
    Stand({6.3f, 3.0f, 8.2f}, 90);
    h->Step(3);
    EXPECT_FALSE(CodeScreen()->activeSelf());
    EXPECT_TRUE(KeypadScreen()->activeSelf()) << "at the keypad";
}

// ---------------------------------------------------------------------------------------------
// The living-room box, the tool cage and its switch, the ball plate.

TEST_F(HousePuzzles, TheLivingRoomBoxOpensWithItsKeyAndGivesAFlashlight) {
    Tap("LockedBox");
    EXPECT_TRUE(Said("Interaction.Comment.LockedBox"));
    messages.clear();
    Tap("Keyhole");  // empty hand
    EXPECT_TRUE(Said("Interaction.Comment.Keyhole.Need"));
    EXPECT_TRUE(Cell("LockedBoxIsLock"));

    Hold(ItemType::Ball);
    Tap("Keyhole");  // the wrong item
    EXPECT_TRUE(Cell("LockedBoxIsLock"));
    // Frees the hand after the wrong item, since Hold expects the key to be accepted and held.
    Items()->Inventory()->DeleteCurrentItem();

    ItemTag* key = Hold(ItemType::KeyBox);
    Tap("Keyhole");
    h->Step();
    EXPECT_TRUE(Cell("LockedBoxIsOpen"));
    EXPECT_FALSE(Cell("LockedBoxIsLock"));
    EXPECT_TRUE(Items()->Inventory()->Hand().IsEmpty()) << "the key stays in the lock";
    // The key is not destroyed but hung under the holder, so it remains as a visible part of the
    // lock.
    EXPECT_EQ(key->transform()->parent(), Find("KeyHolder")->transform());
    EXPECT_FALSE(Find("Keyhole")->GetComponent<Collider>()->enabled());

    h->StepSeconds(1.0f);  // the unlock animation
    // Unlocking alone must not create the reward. The check relies on no other flashlight being
    // registered in this match.
    EXPECT_EQ(ItemOfKind(ItemType::Flashlight), nullptr) << "nothing until it is opened";
    Tap("LockedBox");
    // Two looks at one opening: after 0.4 s the box can still be clicked, and after 1.0 s in all
    // it cannot.
    h->StepSeconds(0.4f);
    EXPECT_TRUE(Cell("LockedBoxCanClick")) << "opening";
    h->StepSeconds(0.6f);
    EXPECT_FALSE(Cell("LockedBoxCanClick")) << "opened for good";
    // Found through the box's transform, because the lid is expected to be switched off by now and
    // must still be reachable to check that.
    EXPECT_FALSE(Find("LockedBox")->transform()->Find("Lid")->gameObject()->activeSelf());
    ItemTag* reward = ItemOfKind(ItemType::Flashlight);
    ASSERT_NE(reward, nullptr);
    const Vector3 box = Find("LockedBox")->transform()->position();
    EXPECT_LT((reward->transform()->position() - box).magnitude(), 0.8f);
}

TEST_F(HousePuzzles, TheCorridorSwitchReleasesTheBoltCutterFromItsKitchenCage) {
    auto* lock = Find("BoltCutterCage")->GetComponent<ItemLock>();
    ASSERT_NE(lock, nullptr);
    // The lock refers to the item it guards, so the test follows that very bolt cutter and does
    // not search for one by kind.
    ItemTag* cutter = lock->_itemTag.get();
    ASSERT_NE(cutter, nullptr);
    EXPECT_EQ(cutter->ItemType(), ItemType::BoltCutter);
    // The layer decides whether the item can be picked: the lock keeps it on the ignored one, and
    // the release must move every collider of the item to the interactive one.
    const int ignore = LayerMask::NameToLayer("Ignore Raycast"), interactive = LayerMask::NameToLayer("InteractiveObject");
    EXPECT_EQ(cutter->gameObject()->layer(), ignore) << "out of the crosshair's reach";
    Collider* bars = Find("Bars")->GetComponent<Collider>();
    EXPECT_TRUE(bars->enabled());
    Tap("BoltCutterCage");
    ASSERT_FALSE(messages.empty());
    // Compared with the finished English text instead of a term, so this line must change along
    // with the wording. The list is checked for being empty first because back() on an empty
    // vector is undefined.
    EXPECT_EQ(messages.back(), "Locked tight. Some switch must open it.");

    Tap("HallSwitch");
    h->Step();
    EXPECT_TRUE(Cell("BoltCutterReleased"));
    EXPECT_TRUE(Said("Interaction.Comment.Switch.On"));
    EXPECT_FALSE(bars->enabled());
    EXPECT_FALSE(Find("HallSwitch")->GetComponent<Collider>()->enabled()) << "a one-way switch";
    for (auto& c : cutter->Colliders) EXPECT_EQ(c->gameObject()->layer(), interactive);
    // Time for the freed item to drop. A height above 0.7 then means that it came to rest on the
    // stand and did not fall through to the floor.
    h->StepSeconds(1.0f);
    EXPECT_GT(cutter->transform()->position().y, 0.7f) << "it settles on the cage's stand";

    // Picked up by a tap on the item itself rather than with Hold, so this covers the whole way
    // from the released layer to the hand.
    Tap(cutter->gameObject()->name());
    ASSERT_TRUE(Items()->Inventory()->Hand().IsBusy());
    EXPECT_EQ(Items()->Inventory()->Hand().Item()->Type(), ItemType::BoltCutter);
}

struct PlateCase {
    const char* name;
    ItemType dropped;
    bool pressed;
};
// gtest calls this to print the parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

class HouseBallPlate : public HousePuzzles, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(HouseBallPlate, OnlyTheBallDroppedOnThePlatePressesIt) {
    const Vector3 plate = Find("BallPlate")->transform()->position();
    ItemTag* tag = Items()->ItemGenerator()->GenerateItem(GetParam().dropped, nullptr);
    // Let go 0.8 m above the plate, so the item has to fall on it. The 1.5 s below leave time for
    // the fall and for the plate to react.
    tag->transform()->set_position(plate + Vector3(0, 0.8f, 0));
    EXPECT_FALSE(Cell("BallPlatePressed"));
    h->StepSeconds(1.5f);
    EXPECT_EQ(Cell("BallPlatePressed"), GetParam().pressed);
    // The collider must be the opposite of the pressed state: off after the ball, still on after
    // the key, so that the plate can yet be pressed.
    EXPECT_EQ(Find("BallPlate")->GetComponent<Collider>()->enabled(), !GetParam().pressed) << "pressed for good";
    // Works even when the plate's collider is off, because Tap calls the component directly and
    // casts no ray.
    Tap("BallPlate");
    EXPECT_TRUE(Said("Interaction.Comment.PressurePlate")) << "a tap never presses it";
}

INSTANTIATE_TEST_SUITE_P(Items, HouseBallPlate,
                         ::testing::Values(PlateCase{"Ball", ItemType::Ball, true},
                                           PlateCase{"BoxKey", ItemType::KeyBox, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// By difficulty: the valve socket and the piano's lure.

struct DifficultyCase {
    // Only the type is handed to the game. The two flags are what the tests expect of it and
    // change nothing in the match.
    DifficultyType type;
    bool socket;  // the bathroom has the valve socket
    bool lure;    // the piano lures the bot
};
void PrintTo(const DifficultyCase& c, std::ostream* os) { *os << GameCore::DifficultyTypeName(c.type); }

class HouseByDifficulty : public HousePuzzles, public ::testing::WithParamInterface<DifficultyCase> {
protected:
    void AddModules() override {
        // Has to come before the base call, which returns at once while no difficulty is set; the
        // match would then run on the scene's default for all three cases.
        difficulty_ = GetParam().type;
        HousePuzzles::AddModules();
    }
};

TEST_P(HouseByDifficulty, ThePianoSoundsAndLuresTheBotButOnEasy) {
    int lures = 0;
    GameCore::Action<GameCore::Attention> onAttention([&](GameCore::Attention) { ++lures; });
    // Subscribed for the tap alone, with no frame stepped in between, so attention raised by
    // anything else in the running match is not counted.
    GameCore::GameEventManager::OnAttention.Subscribe(onAttention);
    Tap("Piano");
    GameCore::GameEventManager::OnAttention.UnSubscribe(onAttention);
    EXPECT_EQ(lures, GetParam().lure ? 1 : 0);
}

TEST_P(HouseByDifficulty, TheValveGoesIntoItsSocketWithItsShadowShownBefore) {
    // Uses the plain lookup and not the Find helper, because on Easy the socket is meant to be
    // absent and the helper would record that as a failure.
    GameObject* socket = GameObject::Find("ValveSocket");
    ASSERT_EQ(socket != nullptr, GetParam().socket);
    // On Easy the test is complete here: the absence was already checked above.
    if (!socket) return;
    auto* r = socket->GetComponent<GameCore::InteractiveObject::RequareObject::ItemRequareObject>();
    EXPECT_EQ(r->_properties.TargetItemType, ItemType::Valve) << "the template's kind";
    ASSERT_NE(r->_viewItemTag.get(), nullptr);
    GameObject* shadow = r->_viewItemTag->gameObject();
    // The shadow is checked three times: hidden before the valve is held, shown while it is held
    // over the socket, and hidden again once the real valve is in place.
    EXPECT_FALSE(shadow->activeSelf());

    Hold(ItemType::Valve);
    Find("ValveSocketCanClick")->GetComponent<BoolCellContainer>()->SetValue(true);  // under the crosshair
    h->Step(3);
    EXPECT_TRUE(shadow->activeSelf()) << "the wanted item is held";

    Tap("ValveSocket");
    h->Step(2);
    EXPECT_TRUE(Cell("ValveSocketIsActive"));
    ASSERT_NE(r->GetPlacedItem(), nullptr);
    // The valve must have moved, not been copied: the socket holds it and the hand is empty.
    EXPECT_EQ(r->GetPlacedItem()->Type(), ItemType::Valve);
    EXPECT_TRUE(Items()->Inventory()->Hand().IsEmpty());
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_FALSE(socket->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(Said("Interaction.Comment.ValveSocket.Done"));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, HouseByDifficulty,
                         ::testing::Values(DifficultyCase{DifficultyType::Easy, false, false},
                                           DifficultyCase{DifficultyType::Normal, true, true},
                                           DifficultyCase{DifficultyType::Hard, true, true}),
                         [](const auto& info) { return GameCore::DifficultyTypeName(info.param.type); });

}  // namespace
}  // namespace HouseTest
