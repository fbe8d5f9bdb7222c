/*
 * Builds the table that says which elements are visible in which state. The constants spell out
 * full class names, RegisterAll groups them into states, and StateMachine looks a state up by id
 * and hands its names to ElementPool. The names are matched as plain strings, so a renamed class
 * has to be changed here too; the compiler will not notice a mismatch.
 */
#include "UI/Core/ScreenStateCollection.h"

#include <string>
#include <vector>

#include "GameCore/Tools/Log.h"

namespace GameCore::UI::Core {

namespace {
std::string InGame(const char* name) { return std::string("GameCore.UI.InGame.") + name; }
std::string Ui(const char* name) { return std::string("GameCore.UI.") + name; }

// These strings are built during static initialization, so RegisterAll must not be called from
// another source file's static initializer, where they may not exist yet.
const std::string kInventory = InGame("InGameInventory");
const std::string kMenu = InGame("InGameMenu");
const std::string kSelection = InGame("InGameSelection");
const std::string kInteraction = InGame("InGameInteraction");
const std::string kDropItem = InGame("InGameDropItem");
const std::string kMessage = InGame("InGameMessage");
const std::string kItemMessage = InGame("InGameItemMessage");
const std::string kPickUp = InGame("InGamePickUp");
const std::string kJoystick = InGame("InGameJoystick");
const std::string kPose = InGame("InGamePose");
const std::string kBlackOut = InGame("InGameBlackOut");
const std::string kCompass = InGame("InGameCompass");
const std::string kRing = InGame("InGameRing");
const std::string kClock = InGame("InGameClock");
const std::string kRaycast = InGame("InGameInteractionRaycast");
const std::string kAttack = InGame("InGameAttack");
// Has no namespace prefix, and ElementPool compares whole names, so it must equal the exact name
// the element is stored under.
const std::string kItemIneraction = "InGameItemIneraction";

const std::string kMainMenu = Ui("UIMainMenu");
const std::string kHeader = Ui("UIHeader");
const std::string kDisableAd = Ui("UIDisableAd");
const std::string kShop = Ui("UIShop");
const std::string kNewDiary = Ui("UI_NewDiary");
const std::string kBlur = Ui("UIBackgroundBlur");
const std::string kBlurHouse = Ui("UIBackgroundBlurHouse");
const std::string kCaught = Ui("UINewCaughtScreen");
const std::string kGameOver = Ui("UIGameOverScreen");
const std::string kLevelUp = Ui("UILevelUpScreen");
const std::string kSkipReelwork = Ui("UISkipReelwork");
const std::string kStartButton = "GameCore.UI.MainMenu.UIStartButton";
const std::string kReward = "GameCore.UI.MainMenu.UIReward";
const std::string kMainMenuSettings = "GameCore.UI.MainMenu.UIMainMenuSettings";
const std::string kSkillScreen = "GameCore.UI.SkillScreen.UISkillScreen";
}  // namespace

void ScreenStateCollection::Register(ScreenStateEnum id, ScreenState state) {
    // A repeated id is refused rather than overwritten, so a state that someone already points to
    // never changes its contents through Register.
    if (collection.count(id)) {
        Log::Write("ScreenStateCollection error: id {0} already registered", static_cast<int>(id));
        return;
    }
    state.id = id;
    collection.emplace(id, std::move(state));
}

// The pointer leads into the map. Adding other states does not move it, but erasing the entry or
// destroying the collection invalidates it.
const ScreenState* ScreenStateCollection::GetState(ScreenStateEnum id) const {
    auto it = collection.find(id);
    return it == collection.end() ? nullptr : &it->second;
}

void ScreenStateCollection::RegisterAll() {
    using S = ScreenStateEnum;
    // The order of names within a list does not affect the screen, as ElementPool opens elements
    // in its own registration order.
    auto add = [this](S id, const std::vector<std::string>& names) { Register(id, ScreenState::CreateState(names)); };
    // An empty list is still a registered state: opening None closes all the live elements in the
    // pool instead of logging an unknown id.
    add(S::None, {});
    add(S::InGame, {kInventory, kMenu, kSelection, kInteraction, kDropItem, kMessage, kItemMessage, kPickUp, kJoystick,
                    kPose, kBlackOut, kCompass, kRing, kClock, kRaycast, kItemIneraction});
    // InGame without kPickUp, kPose, kCompass, kRing, kClock and kRaycast, which leaves 10 of its
    // 16 elements.
    add(S::InGameNoCrouch, {kInventory, kMenu, kSelection, kInteraction, kDropItem, kMessage, kItemMessage, kJoystick,
                            kBlackOut, kItemIneraction});
    add(S::InGameKilling, {kAttack});
    add(S::PlayerCaught, {kCaught, kBlur});
    add(S::GameOver, {kGameOver, kBlur});
    add(S::LevelUp, {kLevelUp, kBlur});
    add(S::MainMenu, {kMainMenu, kHeader, kDisableAd, kStartButton});
    // Shop, Skills and Settings share kMainMenu, kHeader and kBlurHouse and differ in one screen.
    // Going there from MainMenu closes kDisableAd and kStartButton, while the menu and header
    // receive Open again.
    add(S::Shop, {kShop, kMainMenu, kHeader, kBlurHouse});
    add(S::Skills, {kSkillScreen, kMainMenu, kHeader, kBlurHouse});
    add(S::SkillReward, {kReward, kBlurHouse});
    add(S::Diary, {kNewDiary, kMenu});
    add(S::Settings, {kMainMenuSettings, kMainMenu, kHeader, kBlurHouse});
    add(S::InGameLimitedUI, {kMenu, kInteraction, kMessage, kItemMessage, kBlackOut});
    // InGameLimitedUI plus the joystick; an element added to one of the two probably belongs in
    // the other as well.
    add(S::InGameHideAndSeek, {kMenu, kJoystick, kInteraction, kMessage, kItemMessage, kBlackOut});
    add(S::Cutscene, {kSkipReelwork});
    add(S::TutorialMovement, {kJoystick, kSelection, kItemMessage, kMessage});
    // Extends TutorialMovement with kInteraction, kPickUp and kRaycast. TutorialDiary then adds
    // kMenu to this set, and TutorialInventory adds kInventory instead.
    add(S::TutorialInteraction, {kJoystick, kSelection, kMessage, kItemMessage, kInteraction, kPickUp, kRaycast});
    add(S::TutorialDiary, {kJoystick, kSelection, kMessage, kItemMessage, kPickUp, kInteraction, kMenu, kRaycast});
    add(S::TutorialInventory,
        {kJoystick, kSelection, kMessage, kItemMessage, kInteraction, kRaycast, kPickUp, kInventory});
    add(S::TutorialHide, {kJoystick, kInteraction, kMessage, kItemMessage, kBlackOut});
}

}  // namespace GameCore::UI::Core
