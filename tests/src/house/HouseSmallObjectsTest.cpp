// The house's small reactions work in the real match scene: a bump knocks the vase over, the hall
// picture falls when the player comes near, the note shows its text, the desk lamp lights a moment
// after its switch, and the dialog bubble answers the tutorial's events.
#include "HouseFixture.h"

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "Tutorial/TutorialEvent.h"
#include "UI/Bubble/DialogHelper.h"
#include "engine/ui/Text.h"

namespace HouseTest {
namespace {

class HouseSmallObjectsTest : public HouseFixture {
protected:
    // A missing object is recorded as a failure under its name, but the null still goes back to
    // the caller: the fatal ASSERT macros cannot be used in a function that returns a value.
    static GameObject* Find(const char* name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
};

TEST_F(HouseSmallObjectsTest, ThePlayersBumpKnocksTheVaseAway) {
    h->Step(5);  // spawned
    GameObject* vase = Find("Vase");
    // Copied before anything moves, since the final check measures the vase against its own
    // starting place.
    const Vector3 start = vase->transform()->position();
    CharacterController* cc = player->gameObject()->GetComponent<CharacterController>();
    player->set_enabled(false);  // driven by hand here
    // One metre to the vase's negative x side, so the walk along positive x below meets it and the
    // kick must raise its x.
    cc->transform()->set_position(Vector3(start.x - 1.0f, 0.05f, start.z));
    h->Step();
    Walk(cc, Vector3(1.2f, 0, 0), 12);
    h->StepSeconds(0.5f);
    EXPECT_GT(vase->transform()->position().x, start.x + 0.05f) << "kicked away from the player";
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(HouseSmallObjectsTest, TheHallPictureFallsWhenThePlayerComesNear) {
    h->Step(5);  // spawned
    GameObject* picture = Find("HallPicture");
    const float y = picture->transform()->position().y;
    h->StepSeconds(0.5f);
    // Half a second with the player away shows that the later drop comes from his approach and not
    // from the picture slipping by itself.
    EXPECT_NEAR(picture->transform()->position().y, y, 1e-3) << "it hangs still";
    CharacterController* cc = player->gameObject()->GetComponent<CharacterController>();
    player->set_enabled(false);
    cc->transform()->set_position(Vector3(4.5f, 3.05f, 2.2f));
    h->StepSeconds(1.5f);
    EXPECT_LT(picture->transform()->position().y, y - 0.5f);
}

TEST_F(HouseSmallObjectsTest, TheNoteShowsItsTextAndTheLampLightsAfterItsSwitch) {
    h->Step();
    std::vector<std::string> messages;
    GameCore::Action<std::string> onMessage{[&](const std::string& m) { messages.push_back(m); }};
    // The event is static and outlives this test, while the callback holds a reference to the
    // local list, so it has to be unsubscribed before the list goes out of scope.
    GameCore::UIEventManager::OnIngameMessage.Subscribe(onMessage);
    Find("Note")->GetComponent<GameCore::InteractiveObject::IInteractiveObject>()->Action(nullptr);
    GameCore::UIEventManager::OnIngameMessage.UnSubscribe(onMessage);
    ASSERT_EQ(messages.size(), 1u);

    GameObject* light = GameObject::Find("DeskLampLight");
    // Looked up directly, because here null is the expected answer and the helper would count it
    // as a failure.
    EXPECT_EQ(light, nullptr) << "dark until switched";
    Find("DeskLamp")->GetComponent<GameCore::InteractiveObject::IInteractiveObject>()->Action(nullptr);
    h->StepSeconds(1.0f);
    // Still dark after 1.0 s and lit by 1.7 s, so the delay must fall between the two.
    EXPECT_EQ(GameObject::Find("DeskLampLight"), nullptr);
    h->StepSeconds(0.7f);
    EXPECT_NE(GameObject::Find("DeskLampLight"), nullptr);
}

TEST_F(HouseSmallObjectsTest, TheDialogBubbleAnswersTheTutorial) {
    h->Step();
    Tutorial::TutorialEvent::OnPlayerStartDialog.Invoke("Movement_1");
    auto* bubble = Find("DialogBubble")->GetComponent<DialogHelper>();
    ASSERT_NE(bubble, nullptr);
    // No frame is stepped after the event, so the bubble has to open, and later close, inside the
    // Invoke call itself.
    EXPECT_TRUE(bubble->IsOpen());
    Tutorial::TutorialEvent::CloseHintAndDialog.Invoke();
    EXPECT_FALSE(bubble->IsOpen());
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

}  // namespace
}  // namespace HouseTest
