// The components scene data uses to play sounds: the looping sound, the animation-event and
// cell launchers, and the ambient roller.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "GameCore/Audio/AmbientController.h"
#include "GameCore/Audio/AnimatorSoundLauncher.h"
#include "GameCore/Audio/InteractiveSoundLauncher.h"
#include "GameCore/Audio/LoopSound.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TypeRegistry.h"

using namespace AudioTests;

namespace {

// Builds launcher components on inactive objects, fills in their settings, activates them and then
// compares the ids of the manager's playing pool items with an expected list. What triggers a
// sound differs between tests: the component's start, an animation event, a change of a bool cell
// or a timer run down by stepped time. Looping settings keep a sound in the list until something
// stops it, and the ids are compared in pool order.
class SoundLaunchers : public AudioFixture {
protected:
    void SetUp() override { manager = StartedManager(); }

    // Ids of the pooled items playing now, in pool order.
    std::vector<std::string> Playing() const {
        std::vector<std::string> out;
        for (const auto& ref : manager->Pool())
            if (ref && ref->IsPlaying()) out.push_back(ref->Id());
        return out;
    }

    // Returns the component on an inactive object, so the caller can set its fields before it
    // wakes; the caller must then activate the object or nothing runs.
    template <class T>
    T* Component(const std::string& name = "Launcher") {
        auto* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        return c;
    }

    static PlaySettings Looping(const std::string& id) {
        PlaySettings s = Sound(id);
        s.loop = true;
        return s;
    }

    AudioManager* manager = nullptr;
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(SoundLaunchers, ALoopSoundPlaysAtItsFirstStartOnly) {
    auto* loop = Component<GameCore::LoopSound>();
    loop->_sound = Looping("alarm");
    loop->gameObject()->SetActive(true);
    EXPECT_EQ(Playing(), Ids{}) << "not before its start";
    h.Step();
    EXPECT_EQ(Playing(), Ids{"alarm"});

    loop->set_enabled(false);
    EXPECT_EQ(Playing(), Ids{}) << "stopped at once when disabled";
    // The sound belongs to the start, which runs once in a component's life, so enabling again has
    // nothing to trigger it.
    loop->set_enabled(true);
    h.Step(5);
    EXPECT_EQ(Playing(), Ids{}) << "enabling again stays silent";
}

TEST_F(SoundLaunchers, AnAnimatorLauncherPlaysAndStopsOnAnimationEvents) {
    h.runtime().AddModule(std::make_unique<Engine::AnimationWorld>());
    std::string error;
    auto controller = Engine::AnimatorController::FromJson(R"({
      "layers": [ { "stateMachine": { "defaultState": "Open", "states": [
        {"name": "Open", "length": 1,
         "events": [ {"time": 0.25, "function": "Play"}, {"time": 0.75, "function": "Stop"} ]} ] } } ] })",
                                                           "door.controller", &error);
    ASSERT_TRUE(controller) << error;
    auto* launcher = Component<GameCore::AnimatorSoundLauncher>("Wardrobe");
    launcher->OnSoundsPlay = {Looping("alarm"), Looping("door")};
    // The second stop names an id that is not playing; it has no effect, and the door loop plays
    // on.
    launcher->OnSoundsStop = {StopSettings("alarm"), StopSettings("nothing")};
    launcher->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
    launcher->gameObject()->SetActive(true);

    h.StepSeconds(0.2f);
    EXPECT_EQ(Playing(), Ids{});
    // The clock goes from 0.2 to 0.3 s, past the Play event at 0.25; the next move to 0.8 passes
    // Stop at 0.75.
    h.StepSeconds(0.1f);
    EXPECT_EQ(Playing(), (Ids{"alarm", "door"}));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Playing(), Ids{"door"});
    EXPECT_EQ(Engine::InvokeOperation(launcher->gameObject(), "Play", Engine::OpArg{}), 1) << "callable by name";
}

TEST_F(SoundLaunchers, AnInteractiveLauncherFollowsChangesOfItsCellOnly) {
    auto* cellObject = Engine::GameObject::Create("Lever");
    auto* cell = cellObject->AddComponent<GameCore::BoolCellContainer>();
    cell->SetValue(true);
    auto* launcher = Component<GameCore::InteractiveSoundLauncher>();
    launcher->IsActive = cell;
    launcher->OnSoundsPlay = {Looping("alarm")};
    launcher->OnSoundsStop = {StopSettings("door")};
    launcher->OffSoundsPlay = {Looping("door")};
    launcher->OffSoundsStop = {StopSettings("alarm")};
    launcher->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(Playing(), Ids{}) << "already true at its start: nothing until the cell changes";

    // No step follows these writes: the launcher reacts inside SetValue. False starts door and
    // stops alarm, which is not playing yet; true then starts alarm and stops door.
    cell->SetValue(false);
    EXPECT_EQ(Playing(), Ids{"door"});
    cell->SetValue(true);
    EXPECT_EQ(Playing(), Ids{"alarm"}) << "on: plays, then stops the off sound";
    cell->SetValue(false);
    EXPECT_EQ(Playing(), Ids{"door"});

    // The cell outlives the launcher, so the launcher has to drop its subscription when destroyed,
    // or the next write would reach a dead object.
    Engine::Object::DestroyImmediate(launcher->gameObject());
    cell->SetValue(true);
    EXPECT_EQ(Playing(), Ids{"door"}) << "a destroyed launcher hears nothing";
}

// IsActive stays null here, and the start must cope with it: with no cell there is no change to
// play on.
TEST_F(SoundLaunchers, AnInteractiveLauncherWithoutACellDoesNothing) {
    auto* launcher = Component<GameCore::InteractiveSoundLauncher>();
    launcher->OnSoundsPlay = {Looping("alarm")};
    launcher->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(Playing(), Ids{});
}

TEST_F(SoundLaunchers, AmbientSoundsRollOnceASecondAfterTheFirstWait) {
    auto* ambient = Component<GameCore::AmbientController>();
    GameCore::AmbientController::Sound sure;
    sure.chancePerSec = {1, 1};
    sure.volumeRange = {0.5f, 0.5f};
    sure.soundSettings = Sound("click");
    GameCore::AmbientController::Sound never;
    never.chancePerSec = {0, 1};
    never.soundSettings = Sound("door");
    ambient->_sounds = {never, sure};
    ambient->_minInterval = 2;
    ambient->_timer = 1;
    ambient->gameObject()->SetActive(true);

    h.StepSeconds(0.98f);
    EXPECT_EQ(Playing(), Ids{});
    // Time reaches 1.02 s, past the timer's 1 s, so the roll happens between these two checks.
    h.StepSeconds(0.04f);
    ASSERT_EQ(Playing(), Ids{"click"});
    AudioSourceItem* item = manager->Pool().back();
    EXPECT_FLOAT_EQ(item->Volume(), 0.5f) << "scaled by the volume range";
    // The win pushed the next roll back by the minimum interval and the roll by a second.
    EXPECT_NEAR(ambient->_timer, 3.0f - 0.02f, 0.021f);
    // Clears the list so the next click can only come from a new roll, due about 3 s after the
    // first: silent at 2.9, playing by 3.1.
    item->StopSource();
    h.StepSeconds(2.9f);
    EXPECT_EQ(Playing(), Ids{});
    h.StepSeconds(0.2f);
    EXPECT_EQ(Playing(), Ids{"click"});
}

TEST_F(SoundLaunchers, EveryAmbientWinnerPushesTheNextRollBack) {
    auto* ambient = Component<GameCore::AmbientController>();
    GameCore::AmbientController::Sound sure;
    sure.chancePerSec = {1, 1};
    sure.soundSettings = Sound("click");
    GameCore::AmbientController::Sound refused = sure;
    // This entry keeps the sure chance, so it wins its roll but plays nothing, and still adds the
    // interval.
    refused.soundSettings = Sound("unknown");
    ambient->_sounds = {sure, refused};
    ambient->_minInterval = 5;
    ambient->_timer = 0.01f;
    ambient->gameObject()->SetActive(true);
    h.Step();
    // 0.01 - 0.02, then two winners (one of which played nothing) and the second.
    EXPECT_NEAR(ambient->_timer, -0.01f + 5 + 5 + 1, 1e-4);
}

TEST_F(SoundLaunchers, TheLaunchersAreRegisteredByTheirQualifiedNames) {
    for (const char* name : {"GameCore.AudioManager", "GameCore.AudioSourceItem", "GameCore.SoundZone",
                             "GameCore.AmbientController", "GameCore.LoopSound", "GameCore.AnimatorSoundLauncher",
                             "GameCore.InteractiveSoundLauncher"}) {
        SCOPED_TRACE(name);
        // Scene data names components by these strings, so a renamed or unregistered type fails
        // here; create must be set for the registry to build one.
        const Engine::TypeInfo* info = Engine::TypeRegistry::Get().Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->create);
    }
}
