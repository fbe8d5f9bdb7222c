// The red-room trap in a headless match: springing it, its timeline of door, alarm and bot, the
// Ghost difficulty's fire, the match ending while it runs, re-arming at each spawn, switching it
// off, and its cells serving others once the trap is disabled.
#include "TrapsFixture.h"

#include "GameCore/InteractiveObject/Events/InteractionEvent.h"
#include "Tidepool/Delegate.h"

namespace TrapsTest {
namespace {

// The text starts with a comma because it is appended to an object list that is already open. It
// names "#rr_fire" without defining it, so it only loads together with the text from Fire. The
// activator is a box of 2 units centred on (8, 1, 8), so it spans 7 to 9 in x and z, and it
// reports through the sprung cell, which the trap also reads as its activatorCell.
constexpr const char* kRoom = R"(,
    { "id": "rr_lock", "name": "RedRoomLock", "components": [ { "type": "GameCore.BoolCellContainer" } ] },
    { "id": "rr_open", "name": "RedRoomOpen", "components": [ { "type": "GameCore.BoolCellContainer", "Value": true } ] },
    { "id": "rr_enabled", "name": "RedRoomEnabled", "components": [ { "type": "GameCore.BoolCellContainer", "Value": true } ] },
    { "id": "rr_sprung", "name": "RedRoomSprung", "components": [ { "type": "GameCore.BoolCellContainer" } ] },
    { "id": "rr_activator", "name": "RedRoomActivator", "position": [8, 1, 8], "components": [
        { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "GameCore.CommonSystem.TriggerToCell", "_isInTrigger": "#rr_sprung" } ] },
    { "id": "rr_teleport", "name": "RedRoomTeleport", "position": [-6, 0, 6] },
    { "id": "rr_lure", "name": "RedRoomLure", "position": [8, 0, 8.5] },
    { "id": "rr_trap", "name": "RedRoomTrap", "components": [
        { "type": "GameCore.InteractiveObject.InteractionEvent", "baseEvent": "RedRoomOff" },
        { "type": "GameCore.InteractiveObject.RedRoomTrap", "activatorGO": "#rr_activator", "activatorCell": "#rr_sprung",
          "enabledCell": "#rr_enabled", "isLock": "#rr_lock", "isOpen": "#rr_open", "teleportPoint": "#rr_teleport",
          "targetPosition": "#rr_lure", "fireObject": "#rr_fire" } ] })";

class RedRoom : public TrapsFixture {
protected:
    // The interaction event is static and the recorder captures this fixture, so it has to be
    // unsubscribed before the fixture dies. This also runs when a failed assertion left LoadRoom
    // early.
    void TearDown() override {
        GameEventManager::OnInteraction.UnSubscribe(onEvent);
        TrapsFixture::TearDown();
    }
    // A failed ASSERT returns from this method only, and the test body would go on with a null
    // trap or fire. The recorder subscribes last, so events raised while the scene loads are not
    // in the list.
    void LoadRoom() {
        LoadWith(std::string(kRoom) + Fire("rr_fire", "[8, 0, 8]"));
        trap = Get<RedRoomTrap>("RedRoomTrap");
        ASSERT_NE(trap, nullptr);
        fire = trap->fireObject.get();
        ASSERT_NE(fire, nullptr);
        GameEventManager::OnInteraction.Subscribe(onEvent);
    }
    // Writes the cell that the activator volume would write. The player does not move, so he stays
    // clear of both the volume and the fire.
    void Spring() { Cell("RedRoomSprung")->SetValue(true); }
    // Both cells have to agree. With one of them changed and the other not, DoorShut and DoorOpen
    // are both false, so a half-done change fails either check.
    bool DoorShut() const { return !Cell("RedRoomOpen")->Cell.value() && Cell("RedRoomLock")->Cell.value(); }
    bool DoorOpen() const { return Cell("RedRoomOpen")->Cell.value() && !Cell("RedRoomLock")->Cell.value(); }
    bool BotActive() const { return bot->gameObject()->activeSelf(); }
    // False both for an alarm that never played and for one that stopped. Tests that must tell
    // these apart compare Sound with null instead.
    bool AlarmOn() const {
        AudioSourceItem* alarm = Sound("redRoomAlarm");
        return alarm && alarm->IsPlaying();
    }
    Engine::GameObject* Activator() const { return trap->activatorGO.get(); }

    RedRoomTrap* trap = nullptr;
    BonfireDeath* fire = nullptr;
    std::vector<std::string> events;
    Action<std::string> onEvent{[this](std::string e) { events.push_back(e); }};
};

TEST_F(RedRoom, TheFireIsPutOutAtTheStartAndNothingRunsUntilSprung) {
    LoadRoom();
    EXPECT_FALSE(fire->gameObject()->activeSelf());
    EXPECT_TRUE(Activator()->activeSelf());
    h.StepSeconds(1);
    EXPECT_FALSE(trap->IsRunning());
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(Sound("redRoomAlarm"), nullptr);
}

TEST_F(RedRoom, SpringingItWhileNotEnabledDoesNothing) {
    LoadRoom();
    Cell("RedRoomEnabled")->SetValue(false);
    Cell("RedRoomOpen")->SetValue(true);  // the switch-off left the room as it was
    Spring();
    // Eleven seconds is longer than a whole run of 10.1 s, so a run started by mistake would be
    // over by now and IsRunning alone would miss it. The pooled alarm item would still give it
    // away.
    h.StepSeconds(11);
    EXPECT_FALSE(trap->IsRunning());
    EXPECT_TRUE(DoorOpen());
    EXPECT_TRUE(BotActive());
    EXPECT_EQ(Sound("redRoomAlarm"), nullptr);
    EXPECT_FALSE(fire->IsStarted());
}

TEST_F(RedRoom, ThePlayerWalkingInSpringsItThroughTheActivatorVolume) {
    LoadRoom();
    // The offset counts from where the match spawned the player and has to end inside the
    // activator's box, so it depends on the spawn point.
    player->GetComponent<Engine::CharacterController>()->Move(Vector3(5, 0, 4));
    h.Step(3);
    EXPECT_TRUE(trap->IsRunning());
    EXPECT_TRUE(trap->isPlayed);
    EXPECT_TRUE(DoorShut());
    EXPECT_FALSE(Activator()->activeSelf());
}

TEST_F(RedRoom, TheDoorShutsTheAlarmFollowsTwoSecondsLaterAndTheBotIsOffForTenSeconds) {
    LoadRoom();
    Spring();
    EXPECT_TRUE(trap->isPlayed);
    EXPECT_TRUE(DoorShut());
    EXPECT_FALSE(Activator()->activeSelf());
    EXPECT_FALSE(BotActive());
    // The item is taken from the pool at the moment of springing, with its start delayed. That is
    // why it can be fetched here while its time stays at 0 for two seconds.
    AudioSourceItem* alarm = Sound("redRoomAlarm");
    ASSERT_NE(alarm, nullptr);
    ASSERT_NE(alarm->PlaySettings(), nullptr);
    EXPECT_TRUE(alarm->PlaySettings()->loop);
    EXPECT_EQ(alarm->PlaySettings()->Category, SoundCategory::Interactive);
    h.StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(alarm->Time(), 0) << "not heard before 2 s";
    h.StepSeconds(0.3f);
    EXPECT_GT(alarm->Time(), 0);

    h.StepSeconds(7.7f);  // 9.9 s in
    EXPECT_TRUE(DoorShut());
    EXPECT_TRUE(AlarmOn());
    EXPECT_FALSE(BotActive());
    h.StepSeconds(0.15f);  // 10.05 s: open, fading, the bot still held
    EXPECT_TRUE(DoorOpen());
    EXPECT_FALSE(trap->isPlayed);
    EXPECT_TRUE(trap->IsRunning());
    EXPECT_FALSE(BotActive());
    EXPECT_TRUE(lures.empty());
    // 10.55 s in: about half of the fade that began at 10 s is done, and the bot's release at 10.1
    // s has passed.
    h.StepSeconds(0.5f);
    EXPECT_LT(alarm->Volume(), 0.9f) << "fading out over a second";
    EXPECT_TRUE(BotActive());
    // 11.15 s in, just past the end of the fade at 11 s.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(AlarmOn());
}

TEST_F(RedRoom, TheBotIsBackTenPointOneSecondsInAtTheTeleportPointWithAQuietLureIntoTheRoom) {
    LoadRoom();
    Spring();
    // The two steps, to 10.08 s and then 10.14 s, close in on the release at 10.1 s from both
    // sides.
    h.StepSeconds(10.08f);
    EXPECT_FALSE(BotActive());
    h.StepSeconds(0.06f);
    EXPECT_TRUE(BotActive());
    EXPECT_FALSE(trap->IsRunning());
    Vector3 at = bot->transform()->position();
    EXPECT_NEAR(at.x, -6, 0.3f);
    EXPECT_NEAR(at.z, 6, 0.3f);
    ASSERT_EQ(lures.size(), 1u);
    EXPECT_FALSE(lures[0].Loud);
    EXPECT_FALSE(lures[0].IsInteractive());
    EXPECT_FLOAT_EQ(lures[0].targetPosition.x, 8);
    EXPECT_FLOAT_EQ(lures[0].targetPosition.z, 8.5f);
}

TEST_F(RedRoom, OnGhostItBurnsThePlayerOnceAndNeverRunsTheBotPart) {
    MakeDifficulty(DifficultyType::Ghost);
    LoadRoom();
    // The player walks in: the volume springs the trap, and the fire lit where he stands
    // reports his entry as well.
    player->GetComponent<Engine::CharacterController>()->Move(Vector3(5, 0, 4));
    h.Step(3);
    EXPECT_TRUE(fire->gameObject()->activeSelf());
    EXPECT_TRUE(fire->IsStarted());
    EXPECT_FALSE(trap->IsRunning());
    EXPECT_TRUE(DoorOpen());
    EXPECT_TRUE(BotActive());
    h.StepSeconds(3);
    // Exactly one lost match. The spring and the fire's own trigger both report the player, and a
    // second report getting through would make the list {false, false}.
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_EQ(Sound("redRoomAlarm"), nullptr);
    EXPECT_TRUE(lures.empty());
}

struct EndCase {
    const char* name;
    // Has to be below 10.1, or the run is over before the match ends and the ASSERT on IsRunning
    // fails. 5 s falls while the door is locked, 10.05 s between its opening and the bot's
    // release.
    float at;  // seconds after the spring
};

class RedRoomEnd : public RedRoom, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RedRoomEnd, AMatchEndingWhileItRunsLeavesTheBotOffTheAlarmStoppedAndTheDoorOpen) {
    LoadRoom();
    Spring();
    h.StepSeconds(GetParam().at);
    ASSERT_TRUE(trap->IsRunning());
    GameEventManager::onFinishGame.Invoke(false);
    // No frame is stepped after the event, so the trap has to clean up inside the call itself.
    EXPECT_FALSE(trap->IsRunning());
    EXPECT_FALSE(trap->isPlayed);
    EXPECT_TRUE(DoorOpen());
    EXPECT_FALSE(BotActive());
    // In the tail case this reaches 11.25 s, past both the bot's release at 10.1 s and the
    // one-second fade.
    h.StepSeconds(1.2f);
    EXPECT_FALSE(AlarmOn());
    EXPECT_FALSE(BotActive()) << "the tail never frees the bot after the end";
    EXPECT_TRUE(lures.empty());

    // A later end finds nothing running: the door closed meanwhile stays closed.
    Cell("RedRoomOpen")->SetValue(false);
    GameEventManager::onFinishGame.Invoke(true);
    EXPECT_FALSE(Cell("RedRoomOpen")->Cell.value());
    EXPECT_FALSE(trap->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Times, RedRoomEnd,
                         ::testing::Values(EndCase{"InTheLockedTime", 5.0f}, EndCase{"InTheTail", 10.05f}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(RedRoom, EverySpawnArmsItAgainWhileEnabled) {
    LoadRoom();
    Spring();
    h.StepSeconds(10.5f);
    EXPECT_FALSE(Activator()->activeSelf());
    EXPECT_TRUE(Cell("RedRoomSprung")->Cell.value());
    GameEventManager::OnPlayerSpawn.Invoke();
    EXPECT_TRUE(Activator()->activeSelf());
    // The cell stays true after a run. The spawn has to put it back to false so that the next
    // Spring is a change again.
    EXPECT_FALSE(Cell("RedRoomSprung")->Cell.value());
    Spring();
    EXPECT_TRUE(trap->IsRunning()) << "armed again, it springs again";
}

TEST_F(RedRoom, SwitchingItOffRaisesItsEventAndLeavesItSpentThroughLaterSpawns) {
    LoadRoom();
    Cell("RedRoomEnabled")->SetValue(false);
    EXPECT_EQ(events, std::vector<std::string>{"RedRoomOff"});
    EXPECT_FALSE(Activator()->activeSelf());
    // A spawn arms the trap only while the enabled cell is true, so the activator stays off here.
    GameEventManager::OnPlayerSpawn.Invoke();
    EXPECT_FALSE(Activator()->activeSelf());
    Spring();
    EXPECT_FALSE(trap->IsRunning());
}

TEST_F(RedRoom, ADisabledTrapLeavesItsCellsWorkingForOthersAndHearsThemAgainOnceEnabled) {
    LoadRoom();
    std::vector<bool> heard;
    auto other = Cell("RedRoomSprung")->Cell.ListenUpdates(Tidepool::Callback<bool>([&](bool v) { heard.push_back(v); }));
    std::vector<bool> heardEnabled;
    auto otherEnabled =
        Cell("RedRoomEnabled")->Cell.ListenUpdates(Tidepool::Callback<bool>([&](bool v) { heardEnabled.push_back(v); }));
    // Disabling has to drop the trap's own listening and nothing else: the two listeners above
    // share its cells and must keep hearing them.
    trap->set_enabled(false);
    Spring();
    EXPECT_FALSE(trap->IsRunning());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(Cell("RedRoomSprung")->Cell.value());
    Cell("RedRoomEnabled")->SetValue(false);
    // Left at true, because the last part of the test needs the trap enabled by its cell as well
    // as by its component.
    Cell("RedRoomEnabled")->SetValue(true);
    EXPECT_EQ(heardEnabled, (std::vector<bool>{false, true}));
    EXPECT_TRUE(events.empty()) << "the disabled trap heard nothing";

    trap->set_enabled(true);
    // Sprung is still true from the time the trap was disabled, so it goes to false first and
    // Spring then makes a real change.
    Cell("RedRoomSprung")->SetValue(false);
    Spring();
    EXPECT_TRUE(trap->IsRunning());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    // Both callbacks hold references to local vectors, so they are released before those go out of
    // scope.
    other.Dispose();
    otherEnabled.Dispose();
}

}  // namespace
}  // namespace TrapsTest
