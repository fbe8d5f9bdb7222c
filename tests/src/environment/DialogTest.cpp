/*
 * Drives dialogs, hints and short messages through their events and checks the text, voices and
 * timing that follow. DialogTest wires a DialogController to a dialog bubble, a hint bubble and a
 * three-dialog config, while the base fixture records each sound in played. Run steps the frames
 * and turns those records into start times, and onEnd notes when a dialog finishes. The last test
 * leaves this setup aside and loads the real config and localization files to check that they fit
 * together.
 */
#include "EnvironmentFixture.h"

#include "Data/DialogsConfig.h"
#include "LumoTweens/LumoTweener.h"
#include "Tutorial/TutorialEvent.h"
#include "UI/Bubble/DialogController.h"
#include "UI/Bubble/DialogHelper.h"
#include "UI/Bubble/HintHelper.h"
#include "UI/InGame/MessageController.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace EnvironmentTests {
namespace {

using GameCore::Data::DialogData;
using GameCore::Data::DialogInfo;
using Tutorial::TutorialEvent;

class DialogTest : public EnvironmentFixture {
protected:
    DialogTest() {
        // The first row is the speaker's name, which is put before each line, so Line.A is shown
        // as "Stranger: Hello".
        EXPECT_TRUE(loc.LoadTableFromString("Key,English\nTutorial3/Stranger.Name,Stranger:\nLine.A,Hello\nLine.B,Hide\nLine.C,Run\n"))
            << loc.LastError();
        Engine::LocalizationManager::SetCurrent(&loc);

        auto config = std::make_shared<GameCore::Data::DialogsConfig>();
        // Three covers a chain of voiced lines, Silent a line with an empty sound id, and One a
        // single short line that can replace another dialog. The voice ids must match the tutorial
        // entries in EnvironmentFixture, whose clip lengths set the expected times.
        config->Dialogs = {DialogData{"Three", {{"voice_2", "Line.A"}, {"voice_3", "Line.B"}, {"voice_4", "Line.C"}}, false},
                           DialogData{"Silent", {{"", "Line.A"}}, false},
                           DialogData{"One", {{"voice_1", "Line.C"}}, false}};

        GameObject* bubble = GameObject::Create("DialogBubble");
        // The bubble stays inactive after setup; starting a dialog is what activates it.
        bubble->SetActive(false);
        dialog = bubble->AddComponent<DialogHelper>();
        dialog->DialogText = bubble->AddComponent<Engine::Text>();
        auto* tween = bubble->AddComponent<Lumo::LumoTweener>();
        // This opening time comes back as the delay of the first voice and is part of the first
        // line's length.
        tween->set_Duration(0.5f);
        dialog->ReplicTween = tween;

        GameObject* hintBubble = GameObject::Create("HintBubble");
        hint = hintBubble->AddComponent<HintHelper>();
        hint->DialogText = hintBubble->AddComponent<Engine::Text>();

        GameObject* go = GameObject::Create("DialogController");
        // The object is kept inactive while the fields are filled, so the controller wakes at
        // SetActive(true) with its config and helpers in place.
        go->SetActive(false);
        controller = go->AddComponent<DialogController>();
        controller->Config = config;
        controller->dialogHelper = dialog;
        controller->hintHelper = hint;
        controller->VentSoundTransform = GameObject::Create("Vent")->transform();
        go->SetActive(true);
        TutorialEvent::OnEndDialog.Subscribe(onEnd);
    }
    ~DialogTest() override {
        // OnEndDialog is static and the callback captures this test object, so it must be removed
        // before the object goes away. The same holds for the localization manager, which is a
        // member here but is also set as the current one.
        TutorialEvent::OnEndDialog.UnSubscribe(onEnd);
        Engine::LocalizationManager::SetCurrent(nullptr);
    }

    // Steps frame by frame, noting when each voice starts and when the dialog ends.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            // The count is taken before each step, so voices started directly by StartDialog or an
            // event, outside Run, appear in played but not in starts. At most one voice per frame
            // is noted, the latest.
            size_t before = played.size();
            h.Step();
            if (played.size() > before) starts.push_back({played.back().id, Engine::Time::time()});
        }
    }

    Engine::LocalizationManager loc;
    DialogHelper* dialog = nullptr;
    HintHelper* hint = nullptr;
    DialogController* controller = nullptr;
    std::vector<std::pair<std::string, float>> starts;
    std::vector<float> ends;
    // Kept as a member so that the destructor can unsubscribe the very object that was subscribed.
    GameCore::Action<> onEnd{[this] { ends.push_back(Engine::Time::time()); }};
};

TEST_F(DialogTest, LinesFollowTheirVoicesAndTheLastEndsTheDialog) {
    h.Step();
    const float t0 = Engine::Time::time();
    TutorialEvent::OnPlayerStartDialog.Invoke("Three");
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->DialogText->text(), "Stranger: Hello");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].delay, 0.5f) << "the first voice waits for the bubble to open";
    // The whole dialog takes 2.8 + 3.45 + 4.6 = 10.85 seconds, so 11 seconds is just enough to see
    // its end.
    Run(11.0f);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].first, "voice_3");
    // A voiced line lasts 1.15 times its clip. The first also waits for the bubble: 0.5 + 2 * 1.15
    // = 2.8. The allowance is one frame, because starts are only seen on frame boundaries, plus a
    // little for float error.
    EXPECT_NEAR(starts[0].second - t0, 2.8f, kFrame + 1e-3);
    EXPECT_EQ(starts[1].first, "voice_4");
    EXPECT_NEAR(starts[1].second - starts[0].second, 3.45f, kFrame + 1e-3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - starts[1].second, 4.6f, kFrame + 1e-3);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(DialogTest, ALineWithoutAClipStaysSixSeconds) {
    h.Step();
    controller->StartDialog("Silent");
    // The two runs bracket the end between 5.9 and 6.1 seconds, so the 0.5 second opening time is
    // not added to a line without a voice.
    Run(5.9f);
    EXPECT_TRUE(ends.empty());
    Run(0.2f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(DialogTest, AnUnknownIdOpensNothing) {
    // The inner catch checks the exact message and then rethrows, so that EXPECT_THROW still sees
    // the exception.
    EXPECT_THROW(
        {
            try {
                controller->StartDialog("Nope");
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Нет диалога с таким ID");
                throw;
            }
        },
        std::invalid_argument);
    Engine::Debug::Clear();
    // The same failure reached through the event does not throw to the sender: it ends as one
    // logged error, with no bubble and no sound. The log is cleared first so that the count covers
    // this call alone.
    TutorialEvent::OnPlayerStartDialog.Invoke("Nope");
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(Engine::Debug::ErrorCount(), 1);
}

TEST_F(DialogTest, ANewDialogReplacesTheRunningOne) {
    h.Step();
    controller->StartDialog("Three");
    Run(1.0f);
    // One second in, Three is still on its first line; its second voice would be due at 2.8
    // seconds.
    controller->StartDialog("One");
    EXPECT_EQ(dialog->DialogText->text(), "Stranger: Run");
    // Long enough to reach the moment when Three would have ended, 10.85 seconds after its start
    // and 9.85 into this run. A single end therefore belongs to One.
    Run(10.0f);
    EXPECT_TRUE(starts.empty()) << "the old dialog's next lines never come";
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(DialogTest, CloseAllMidDialogSilencesItForGood) {
    h.Step();
    controller->StartDialog("Three");
    Run(1.0f);
    TutorialEvent::CloseHintAndDialog.Invoke();
    EXPECT_FALSE(dialog->IsOpen());
    // Runs past the 10.85 seconds the dialog would have taken. A forced close does not raise
    // OnEndDialog either, so listeners cannot count on it after CloseHintAndDialog.
    Run(12.0f);
    EXPECT_TRUE(starts.empty()) << "no voice from the vent after a forced close";
    EXPECT_TRUE(ends.empty());
}

TEST_F(DialogTest, HintsOpenWithTheirHeaderAndClose) {
    TutorialEvent::OnShowHint.Invoke("Find the key");
    EXPECT_TRUE(hint->IsOpen());
    // The event's text is shown as it was given, without the speaker's name that dialog lines get.
    EXPECT_EQ(hint->DialogText->text(), "Find the key");
    TutorialEvent::CloseHint.Invoke();
    EXPECT_FALSE(hint->IsOpen());
}

TEST_F(EnvironmentFixture, ASecondShortMessageCutsTheFirstAndStaysItsFullTime) {
    GameObject* go = GameObject::Create("Messages");
    go->SetActive(false);
    auto* messages = go->AddComponent<GameCore::UI::InGame::MessageController>();
    GameObject* labelObject = GameObject::Create("Label");
    labelObject->transform()->SetParent(go->transform(), false);
    auto* label = labelObject->AddComponent<Engine::Text>();
    // The label is assigned before activation, because the controller hides it when it wakes.
    messages->_shortDescriptionVisualItem = label;
    go->SetActive(true);
    EXPECT_FALSE(labelObject->activeSelf());
    GameCore::UI::InGame::MessageController::ShowShortDescription("first");
    h.StepSeconds(1.0f);
    GameCore::UI::InGame::MessageController::ShowShortDescription("second");
    EXPECT_EQ(label->text(), "second");
    // The second message must still show after 1.4 seconds and be gone after 1.6. The first one's
    // time runs out within this stretch, so a timer left over from it would hide the label too
    // early.
    h.StepSeconds(1.4f);
    EXPECT_TRUE(labelObject->activeSelf());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(labelObject->activeSelf());
    Engine::Object::Destroy(go);
    // Destroy takes effect with the frame step, so the controller is really gone before the last
    // call.
    h.Step();
    GameCore::UI::InGame::MessageController::ShowShortDescription("nobody");  // no live controller: nothing
}

}  // namespace
}  // namespace EnvironmentTests

namespace EnvironmentTests {
namespace {

// The tutorial names ten dialogs; each line has a voice in the tutorial category and its text in
// both languages.
TEST(AuthoredDialogs, EveryDialogTheTutorialNamesHasVoicedLinesInBothLanguages) {
    Engine::Testing::EngineHarness h;
    h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(Engine::AudioOptions{.output = Engine::AudioOptions::Output::Silent}));
    auto dialogs = Engine::Resources::Load<GameCore::Data::DialogsConfig>("config/DialogsConfig.json");
    auto sounds = Engine::Resources::Load<GameCore::SoundsConfig>("config/SoundsConfig.json");
    ASSERT_TRUE(dialogs);
    ASSERT_TRUE(sounds);
    Engine::LocalizationManager loc;
    ASSERT_TRUE(loc.LoadTable(std::string(HH_SOURCE_DIR) + "/assets/localization/Terms.csv")) << loc.LastError();
    std::vector<std::string> ids;
    for (const auto& d : dialogs->Dialogs) ids.push_back(d.Id);
    // Compares the full list, so a missing, extra, renamed or reordered dialog fails here.
    EXPECT_EQ(ids, (std::vector<std::string>{"Movement_1", "Movement_2", "Camera", "Interaction", "Coins", "Hide&Seek_1",
                                             "Hide&Seek_2", "Hints", "Inventory", "Runaway"}));
    for (const auto& d : dialogs->Dialogs) {
        ASSERT_FALSE(d.DialogInfos.empty()) << d.Id;
        for (const auto& line : d.DialogInfos) {
            bool voiced = false;
            // A voice counts only if an entry with the same id has a first clip that is not null;
            // an id with an empty clip list is not enough.
            for (const auto& entry : sounds->tutorial)
                if (entry.id == line.SoundId && !entry.clips.empty() && entry.clips[0]) voiced = true;
            EXPECT_TRUE(voiced) << line.SoundId;
            for (const char* language : {"English", "Русский"}) {
                // An assertion, because with the switch refused the lookups below would test the
                // previous language again.
                ASSERT_TRUE(loc.SetCurrentLanguage(language));
                std::string text;
                EXPECT_TRUE(loc.TryGetTranslation(line.LocalizeId, text) && !text.empty()) << line.LocalizeId << " in " << language;
            }
        }
    }
}

}  // namespace
}  // namespace EnvironmentTests
