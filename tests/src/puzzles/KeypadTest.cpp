// The code keypad: typing, clearing and entering through its keys, the signals on its display,
// pointer releases that press keys only within reach on the keypad layer while the player is at
// the keypad, the seeded codes and the display's pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/CodeGenerator.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveButton.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveDisplay.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveKeybord.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "UI/Core/UIManager.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace GameCore;
using namespace GameCore::InteractiveObject::Button::DisplayCode;
using Engine::GameObject;
using Engine::Vector3;

// Replaces every occurrence and resumes the search behind the inserted text, so a replacement that
// contains the searched text is not replaced again. The searched text must not be empty, or the
// loop would never end.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// A keypad at 1 m in front of the main camera: digits 1 and 2 (key 2 on the default layer when
// asked), enter and clear, and a far digit 3 at 3 m.
constexpr const char* kScene = R"({ "objects": [
  { "id": "cam", "name": "Camera", "tag": "MainCamera", "components": [{ "type": "Engine.Camera" }] },
  { "id": "solved", "name": "Solved", "components": [{ "type": "GameCore.BoolCellContainer" }] },
  { "id": "hud", "name": "Hud", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Canvas" }] },
  { "id": "label", "name": "Label", "parent": "hud", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Text", "text": "junk" }] },
  { "id": "screen", "name": "Screen", "parent": "hud", "layer": "UI", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Image" }] },
  { "id": "pad", "name": "Keypad", "position": [0, 0, 1.2], "components": [
      { "type": "Engine.BoxCollider", "size": [0.4, 0.4, 0.05] },
      { "type": "GameCore.InteractiveObject.VisualInteraction" },
      { "type": "GameCore.InteractiveObject.InteractionEvent", "baseEvent": "OpenBedroom" },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveKeybord", "isActive": "#solved", "_text": "#label",
        "_display": "#screen", "_timeShowSignal": 0.5, "Keys": ["#k1", "#k2", "#enter", "#clear", "#far"],
        "_properties": { "ErrorSignal": { "color": [1, 0, 0, 1] }, "EnterSignal": { "color": [0, 1, 0, 1] },
          "_active": { "Name": "Pad.Leave" }, "_sleep": { "Name": "Pad.Use" } } } ] },
  { "id": "k1", "name": "Key1", "layer": "NumPad", "position": [-0.1, 0, 1], "components": [
      { "type": "Engine.BoxCollider", "size": [0.05, 0.05, 0.02] },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton", "_keyValue": 1, "targetZ": 1.01, "time": 0.02 } ] },
  { "id": "k2", "name": "Key2", "layer": "%K2LAYER%", "position": [0.1, 0, 1], "components": [
      { "type": "Engine.BoxCollider", "size": [0.05, 0.05, 0.02] },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton", "_keyValue": 2, "targetZ": 1 } ] },
  { "id": "enter", "name": "Enter", "layer": "NumPad", "position": [0, -0.1, 1], "components": [
      { "type": "Engine.BoxCollider", "size": [0.05, 0.05, 0.02] },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButtonEnter", "targetZ": 1 } ] },
  { "id": "clear", "name": "Clear", "layer": "NumPad", "position": [0, 0.1, 1], "components": [
      { "type": "Engine.BoxCollider", "size": [0.05, 0.05, 0.02] },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButtonExit", "targetZ": 1 } ] },
  { "id": "far", "name": "Far", "layer": "NumPad", "position": [0.3, 0.3, 3], "components": [
      { "type": "Engine.BoxCollider", "size": [0.2, 0.2, 0.02] },
      { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton", "_keyValue": 3, "targetZ": 3 } ] }
  %EXTRA%
] })";

// Fixture around one keypad scene. Each test calls Load first, since the harness and pad are null
// until then. Keys can be driven in two ways: Press calls them directly and so skips pointer,
// layer and distance, while ReleaseOver sends a touch through the camera and input system and is
// subject to all of these.
class Keypad : public ::testing::Test {
protected:
    // The extra text is inserted after the last object of the scene, so it has to begin with a
    // comma. The second argument moves key 2 to another layer for the pointer test.
    void Load(const std::string& extra = "", const std::string& key2Layer = "NumPad") {
        Engine::Resources::ClearCache();
        Engine::Debug::Clear();
        h = std::make_unique<Engine::Testing::EngineHarness>(
            Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 11});
        // Physics is added before the scene, so it is already running when the colliders of the
        // keys are loaded.
        h->runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        GameEventManager::OnInteraction.Subscribe(Action<std::string>([this](std::string e) { events.push_back(e); }));
        ASSERT_NE(h->LoadSceneJson(Replace(Replace(kScene, "%EXTRA%", extra), "%K2LAYER%", key2Layer), "Match"), nullptr);
        h->Step();
        pad = GameObject::Find("Keypad")->GetComponent<InteractiveKeybord>();
        // Sets a known code. Its two digits also set how many characters the label accepts.
        pad->SetTargetCode("12");
    }
    void TearDown() override {
        // The subscription made in Load holds a pointer to this fixture, so it has to go before
        // the fixture does.
        for (auto& cb : GameEventManager::OnInteraction.GetInvocationList()) GameEventManager::OnInteraction.UnSubscribe(cb);
        h.reset();
    }
    // Also used for the enter and clear keys, so their components have to derive from
    // InteractiveButton.
    InteractiveButton* Key(const char* name) { return GameObject::Find(name)->GetComponent<InteractiveButton>(); }
    void Press(const std::vector<const char*>& keys) {
        for (const char* k : keys) Key(k)->EnterButton();
    }
    std::string Typed() { return GameObject::Find("Label")->GetComponent<Engine::Text>()->text(); }
    Engine::Color Display() { return GameObject::Find("Screen")->GetComponent<Engine::Image>()->color(); }
    // A pointer released over the key's centre.
    void ReleaseOver(const char* name) {
        // The touch needs screen coordinates, so the key's world position is projected through the
        // main camera.
        const Vector3 p = Engine::Camera::main()->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
        h->input().TouchDown(0, {p.x, p.y});
        // A frame runs between touch and release so that the input system sees them as two
        // separate changes.
        h->Step();
        h->input().TouchUp(0, {p.x, p.y});
        h->Step();
    }
    bool Solved() { return GameObject::Find("Solved")->GetComponent<BoolCellContainer>()->Cell.value(); }

    std::unique_ptr<Engine::Testing::EngineHarness> h;
    InteractiveKeybord* pad = nullptr;
    std::vector<std::string> events;
};

// Red and green repeat the ErrorSignal and EnterSignal colours of the scene; black is the colour
// of the display at rest.
const Engine::Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// The label starts with the text "junk" in the scene, so an empty label proves that the keypad
// clears it. The prompt comes from the _sleep entry because the player has not stepped up yet.
TEST_F(Keypad, StartsEmptyAndBlackWithTheAwayPrompt) {
    Load();
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Display(), kBlack);
    EXPECT_EQ(GameObject::Find("Keypad")->GetComponent<GameCore::InteractiveObject::VisualInteraction>()->Name, "Pad.Use");
    EXPECT_EQ(pad->maxCharcter, 2);
}

// A right code acts within the enter press itself: the collider is switched off, the event is
// raised, the display turns green and the player steps back. The solved cell is checked only after
// another frame.
TEST_F(Keypad, TheRightCodeSolvesItForGood) {
    Load();
    pad->Action(nullptr);
    EXPECT_TRUE(pad->_playerInvolved);
    EXPECT_EQ(UI::UIManager::StateId(), UI::ScreenStateEnum::InGameLimitedUI);
    Press({"Key1", "Key2", "Enter"});
    EXPECT_FALSE(GameObject::Find("Keypad")->GetComponent<Engine::Collider>()->enabled());
    EXPECT_EQ(events, std::vector<std::string>{"OpenBedroom"});
    EXPECT_EQ(Display(), kGreen);
    EXPECT_FALSE(pad->_playerInvolved);  // stepped back
    EXPECT_EQ(UI::UIManager::StateId(), UI::ScreenStateEnum::InGame);
    h->Step();
    EXPECT_TRUE(Solved());
    // One second is twice the signal time of 0.5 s, so the green has become permanent and is not
    // just a signal still running.
    h->StepSeconds(1.0f);
    EXPECT_EQ(Display(), kGreen);
    // A solved keypad ignores its keys: clear does not remove a digit, and enter does not raise
    // the event again.
    Press({"Clear", "Key1", "Enter"});
    EXPECT_EQ(Typed(), "12");
    EXPECT_EQ(events.size(), 1u);
}

// The two waits lie on either side of the 0.5 s signal: red still shows after 0.3 s and is gone
// after 0.6 s. The digits stay, so the player has to clear them to try again.
TEST_F(Keypad, AWrongCodeFlashesTheErrorColourAndKeepsTheDigits) {
    Load();
    Press({"Key2", "Key1", "Enter"});
    EXPECT_EQ(Display(), kRed);
    h->StepSeconds(0.3f);
    EXPECT_EQ(Display(), kRed);
    h->StepSeconds(0.3f);
    EXPECT_EQ(Display(), kBlack);
    EXPECT_EQ(Typed(), "21");
    EXPECT_TRUE(events.empty());
    // Another frame is allowed because the solved cell is also read one frame later in the test of
    // the right code.
    h->Step();
    EXPECT_FALSE(Solved());
}

// The code "12" limits the label to two characters. The third digit is dropped and signalled with
// the error colour, leaving "11". The third clear meets an empty label and has no effect.
TEST_F(Keypad, AFullLabelRefusesDigitsAndClearRemovesTheLastOne) {
    Load();
    Press({"Key1", "Key1", "Key2"});
    EXPECT_EQ(Typed(), "11");
    EXPECT_EQ(Display(), kRed);
    Press({"Clear"});
    EXPECT_EQ(Typed(), "1");
    Press({"Clear", "Clear"});
    EXPECT_EQ(Typed(), "");
}

// The key rests at z 1 and its target is 1.01. It has to get beyond 1.008, which is more than four
// fifths of the way, and then return to within 0.003 of its rest position before the 100 frames,
// or 2 s, are over.
TEST_F(Keypad, APressedKeySinksAndSpringsBack) {
    Load();
    Engine::Transform* key = GameObject::Find("Key1")->transform();
    Key("Key1")->EnterButton();
    // Starts at the rest depth, so only movement towards the target can raise it.
    float deepest = 1;
    for (int i = 0; i < 100; ++i) {
        h->Step();
        deepest = std::max(deepest, key->localPosition().z);
    }
    EXPECT_GT(deepest, 1.008f);
    EXPECT_NEAR(key->localPosition().z, 1.0f, 0.003f);
    EXPECT_FALSE(Key("Key1")->playAnim);
}

// Each refusal has a single cause. The first release on key 1 comes before the player has stepped
// up, and the same release works after Action. Key 2 is near but on the default layer, while the
// far key is on the keypad layer but 3 m away.
TEST_F(Keypad, PointerReleasesPressKeysOnlyAtTheKeypadWithinReachOnItsLayer) {
    Load("", "Default");
    ReleaseOver("Key1");
    EXPECT_EQ(Typed(), "");  // the player is away
    pad->Action(nullptr);
    ReleaseOver("Key1");
    EXPECT_EQ(Typed(), "1");
    ReleaseOver("Key2");  // off the keypad layer
    ReleaseOver("Far");   // beyond reach
    EXPECT_EQ(Typed(), "1");
}

// Each new code has to reach the keypad at once and replace the earlier "12", raising the accepted
// length from 2 to 4. Many rounds are run because a single code without a nine would prove little;
// the fixed seed keeps them repeatable.
TEST_F(Keypad, AGeneratorGivesTheKeypadAFourDigitCodeWithoutNines) {
    Load(R"(, { "name": "Generator", "components": [{ "type": "GameCore.InteractiveObject.Button.DisplayCode.CodeGenerator", "Castle": "#pad" }] })");
    auto* gen = GameObject::Find("Generator")->GetComponent<CodeGenerator>();
    for (int round = 0; round < 200; ++round) {
        gen->GenerateCode();
        ASSERT_EQ(gen->ResultCode.size(), 4u);
        ASSERT_EQ(gen->ResultCode.find('9'), std::string::npos);
        ASSERT_EQ(pad->_code, gen->ResultCode);
        ASSERT_EQ(pad->maxCharcter, 4);
    }
}

// Uses a harness of its own instead of Load, because the scene is meant to lack the event
// component. The log is cleared first, so the errors counted come from this scene, and the last
// entry has to name the object.
TEST_F(Keypad, AKeypadWithoutItsEventIsAnErrorNamingIt) {
    Engine::Debug::Clear();
    Engine::Testing::EngineHarness harness;
    harness.LoadSceneJson(R"({ "objects": [ { "name": "Pad", "components": [
        { "type": "Engine.BoxCollider" }, { "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveKeybord" } ] } ] })");
    ASSERT_GT(Engine::Debug::ErrorCount(), 0);
    EXPECT_NE(Engine::Debug::Entries().back().message.find("'Pad'"), std::string::npos);
}

// Three digits meet two images. The 4 has a picture, the 7 has none and leaves its image empty,
// and the third digit has no image to go to and is ignored. Values outside the digits, 10 and -1,
// give no picture instead of reading beyond the table.
TEST(CodeDisplay, ShowsThePictureOfEachDigitAndNoneForAMissingOne) {
    Engine::Testing::EngineHarness harness;
    harness.LoadSceneJson(R"({ "objects": [
      { "id": "a", "name": "A", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Image" }] },
      { "id": "b", "name": "B", "components": [{ "type": "Engine.RectTransform" }, { "type": "Engine.Image" }] },
      { "name": "Display", "components": [{ "type": "GameCore.InteractiveObject.Button.DisplayCode.InteractiveDisplay", "_images": ["#a", "#b"] }] } ] })");
    harness.Step();
    CodeTranscription t;
    auto four = std::make_shared<Engine::Sprite>();
    t._sprites[4] = four;
    GameObject::Find("Display")->GetComponent<InteractiveDisplay>()->UpdateValue({4, 7, 1}, t);
    EXPECT_EQ(GameObject::Find("A")->GetComponent<Engine::Image>()->sprite(), four);
    EXPECT_EQ(GameObject::Find("B")->GetComponent<Engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(t.GetSprite(10), nullptr);
    EXPECT_EQ(t.GetSprite(-1), nullptr);
}

}  // namespace
