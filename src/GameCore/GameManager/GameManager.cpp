/*
 * Runs a match from the first spawn to its ending by reacting to the static event registries.
 * Awake records the spawn pose, Start sets the tries and launches SpawnRoutine, and RespawnPlayer
 * serves both the first spawn and the later ones. Pickups gather in res, and HandOver moves what
 * is new into the user's pack. OnFinishGame either starts WonRoutine or goes through KillPlayer's
 * fades to PlayerСaught, while the burned and leaving endings unsubscribe it before raising the
 * same event and finish on their own. The registries outlive the scene, so subscriptions must be
 * undone in OnDisable and OnDestroy.
 */
#include "GameCore/GameManager/GameManager.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "Ads/AdsManager.h"
#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FlowLines.h"
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/CommonSystem/CameraRenderDisabler.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/Difficulty/ApplyDifficulty.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "GameCore/Quests/UserQuests.h"
#include "GameCore/TriggerAreas/StartRoomTrigger.h"
#include "GameCore/User/BonusResPack.h"
#include "GameCore/User/SaveManager.h"
#include "GameCore/User/UserData.h"
#include "GameCore/VirtualCamera/ReelworkController.h"
#include "Statistic/GameMetrics.h"
#include "Statistic/Statistic.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "UI/Core/UIManager.h"
#include "UI/InGame/UIHand.h"
#include "engine/core/Debug.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

ENGINE_REGISTER(GameManager, "GameCore.GameManager")
    .Base("Engine.Behaviour")
    .Op("RespawnPlayer", &GameManager::RespawnPlayer)
    .Op("PlayerBurned", &GameManager::PlayerBurned)
    .Op("KillPlayer", &GameManager::KillPlayer)
    .Op("PlayerExit", &GameManager::PlayerExit)
    .Op("CloseOpenedDoor", &GameManager::CloseOpenedDoor);

namespace {

using UI::ScreenStateEnum;
using UI::UIBlackOut;
using UI::UIBlackOutSettings;
using UI::UIManager;

// An amount as a plain decimal number: 5, 2.5.
std::string Plain(double amount) {
    std::ostringstream out;
    // The default of 6 digits would print 1234567 as 1.23457e+06; with 15 it stays 1234567, and
    // 0.1 + 0.2 still prints as 0.3.
    out.precision(15);
    out << amount;
    return out.str();
}

// Leaves OnEndPause unset; a caller that needs a follow-up step assigns it before handing the
// settings to SetBlackOut.
UIBlackOutSettings Fade(float open, float pause, float close, Engine::Color color, int order) {
    UIBlackOutSettings s;
    s.TimeOpen = open;
    s.TimePause = pause;
    s.TimeClose = close;
    s.ToColor = color;
    s.Order = order;
    return s;
}

}  // namespace

void GameManager::Fields(Engine::FieldVisitor& f) {
    f("Player", Player);
    f("ActionCamera", ActionCamera);
    f("ItemContainer", ItemContainer);
    f("PlayerHand", PlayerHand);
    f("ItemCamera", ItemCamera);
    f("ReplayTries", ReplayTries);
    f("SpeedMultiplier", SpeedMultiplier);
}

GameManager* GameManager::Instance() {
    // The cached reference is tried first, so the search by name runs only when no controller is
    // held. A failed search is not remembered, and the next call searches again.
    if (instance_) return instance_.get();
    if (!Engine::Runtime::Current()) return nullptr;
    if (Engine::GameObject* go = Engine::GameObject::Find("GameManager"))
        instance_.Reset(go->GetComponent<GameManager>());
    // Found anew: whoever waits for the match controller may go on.
    if (instance_) GameLoadManager::MarkLoaded(GameLoadManager::GameElements::GameManager);
    return instance_.get();
}

float GameManager::ExpMultiplier() {
    return static_cast<float>(Difficulty) * 0.5f * (1.0f + SkillExpMultiplier + SkillExpMultiplierPremium);
}

// ---------------------------------------------------------------- life

void GameManager::Awake() {
    // Raised with false here and with true in SpawnRoutine, once the player has been placed.
    CameraRenderDisabler::OnCameraState.Invoke(false);
    _gameReference.Reset(GameReference::Inst());
    // The experience the game-over screen shows is this match's.
    ExpNoMultiplier = 0;

    // The spawn pose is the player's authored placement.
    // Reading the player through Instance marks the controller ready in the barrier.
    auto* pose = Engine::GameObject::Create("StartTransform");
    // Called even though this object is at hand, because the lookup is what marks the controller
    // ready. It can return null, hence the fallback to this below.
    GameManager* self = Instance();
    if (Amble::Player* p = (self ? self : this)->Player.get())
        pose->transform()->SetPositionAndRotation(p->transform()->position(), p->transform()->rotation());
    _startTransform.Reset(pose->transform());
    // The item camera rides on the player's view inside the player's template, out of the
    // scene's reach: found there when the scene names none.
    if (!ItemCamera)
        if (Amble::Player* p = (self ? self : this)->Player.get())
            if (Engine::Transform* cam = p->transform()->Find("Camera/ItemCamera")) ItemCamera.Reset(cam->gameObject());

    // During the tutorial this is skipped; OnGameTutorialFinished sets the difficulty later.
    if (SaveManager::IsFinishGameTutorial()) {
        ApplyDifficulty::Apply();
        if (_gameReference)
            if (auto* quests = _gameReference->GetComponent<UserQuests>()) quests->set_enabled(true);
    }
    // Subscribed here and released in OnDestroy, not in the OnEnable and OnDisable pair, so
    // disabling the component does not lose the end of the tutorial.
    GameEventManager::onGameTutorialFinished.Subscribe(Action<>(this, &GameManager::OnGameTutorialFinished));
}

void GameManager::OnEnable() {
    GameEventManager::onCollectResource.Subscribe(Action<Res::TypeEnum, double>(this, &GameManager::OnCollectResource));
    GameEventManager::onFinishGame.Subscribe(Action<bool>(this, &GameManager::OnFinishGame));
    // Tracks whether OnFinishGame is still subscribed, because PlayerBurned and PlayerExit may
    // drop it before OnDisable runs.
    finishSubscribed_ = true;
    GameEventManager::OnDoorStateChanged.Subscribe(Action<Door*, bool>(this, &GameManager::OnDoorStateChanged));
}

void GameManager::OnDisable() {
    GameEventManager::onCollectResource.UnSubscribe(
        Action<Res::TypeEnum, double>(this, &GameManager::OnCollectResource));
    if (finishSubscribed_) GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &GameManager::OnFinishGame));
    finishSubscribed_ = false;
    GameEventManager::OnDoorStateChanged.UnSubscribe(Action<Door*, bool>(this, &GameManager::OnDoorStateChanged));
}

void GameManager::Start() {
    // Copied because the flag is static and cleared at the end of Start; whatever runs in between,
    // such as the OnStartMatch listeners, still sees the original value.
    const bool afterTutorial = IsStartAfterTutorial;
    if (SaveManager::IsFinishGameTutorial() && !SaveManager::IsFinishMenuTutorial() && !afterTutorial) {
        // The first match after the game tutorial, with the menu tutorial still open, gets a
        // single retry whatever the difficulty says.
        ReplayTries = 1;
    } else if (DifficultyController::Config) {
        ReplayTries = DifficultyController::GetDataByType(DifficultyController::CurrentType()).gameConfig.InGameLife;
    } else {
        Engine::Debug::LogWarning("GameManager: no difficulty configuration; the match keeps " +
                                  std::to_string(ReplayTries) + " tries");
    }
    // When the tutorial's match continues, the player is already in play, so no spawn is made and
    // no new game start is reported below.
    if (!afterTutorial) StartRoutine(SpawnRoutine());
    Analytics::Statistic::SendWithDifficulty("af_level_Started_{0}_{1}");
    GameEventManager::OnStartMatch.Invoke();
    if (!SaveManager::IsTutorial() && !afterTutorial) Analytics::GameMetrics::SendGameStart();
    if (auto* mixer = AudioManager::BacgroundSoundController.get()) mixer->PlayGameSound();
    UIEventManager::OnExitToMenu.Subscribe(Action<>(this, &GameManager::OnExitToMenu));
    IsStartAfterTutorial = false;
}

void GameManager::OnDestroy() {
    GameEventManager::onGameTutorialFinished.UnSubscribe(Action<>(this, &GameManager::OnGameTutorialFinished));
    UIEventManager::OnExitToMenu.UnSubscribe(Action<>(this, &GameManager::OnExitToMenu));
    if (auto* pose = _startTransform.get()) Engine::Object::Destroy(pose->gameObject());
}

Engine::Routine GameManager::SpawnRoutine() {
    // Puts the first spawn one frame after Start instead of inside it.
    co_await Engine::WaitForNextFrame{};
    RespawnPlayer();
    CameraRenderDisabler::OnCameraState.Invoke(true);
    // Cleared only after RespawnPlayer has returned, since that method reads it to tell the first
    // spawn from a respawn.
    isFirstHealth = false;
    if (auto* chase = AudioManager::ChaseSound.get()) chase->StartPlay();
}

// ---------------------------------------------------------------- spawn

void GameManager::RespawnPlayer() {
    Common::AdsManager::ShowBanner();
    if (Amble::Player* p = Player.get()) {
        if (Engine::Transform* pose = _startTransform.get()) {
            const float yaw = pose->eulerAngles().y;
            p->transform()->SetPositionAndRotation(pose->position(), pose->rotation());
            // The look angles are kept apart from the transform, so both are set to the spawn yaw
            // with level pitch: a pose turned by 90 degrees gives (90, 0). Setting LookAngles
            // equal to its target leaves no difference to turn through.
            p->TargetLookAngles = Engine::Vector2(yaw, 0);
            p->LookAngles = p->TargetLookAngles;
        }
        p->ForceUp();
        p->set_enabled(true);
        if (Engine::CharacterController* cc = p->Controller()) cc->set_enabled(true);
        LeaveAnimationMode();
        RestoreFootsteps();
    }
    ResetBotToSpawn();
    CloseOpenedDoor();
    UIManager::OpenScreen(ScreenStateEnum::InGame);
    GameEventManager::OnPlayerSpawn.Invoke();
    if (Engine::GameObject* cam = ItemCamera.get()) cam->SetActive(true);
    if (isFirstHealth) {
        SetControl(true);
        return;
    }
    SendRespawnDataToAnalytics();
    // Black comes up in 0.001 seconds, in effect at once, holds for 1 second and clears in 0.5;
    // control returns when the hold ends, as the picture starts to clear.
    UIBlackOutSettings fade =
        Fade(kRespawnFadeOpen, kRespawnFadePause, kRespawnFadeClose, Engine::Color(0, 0, 0, 1), 1);
    fade.OnEndPause = Action<>::Guarded(this, [] { SetControl(true); });
    UIBlackOut::SetBlackOut(fade);
}

void GameManager::ResetBotToSpawn() {
    ::Character::Bot* bot = BotStatus::Bot();
    if (!bot) return;
    // The bot is reset and moved before it receives a new Patrol state, so the patrol starts from
    // the new spawn point and not from the place of the catch.
    bot->ResetBot();
    bot->Teleport(BotSpawnPointsCollection::GetRandomPoint());
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
    BotStatus::SetActiveBot(false);
}

// A player caught at a hiding place hears his steps again.
void GameManager::RestoreFootsteps() {
    if (!Player) return;
    if (auto* steps = Player->GetComponent<Amble::FootstepController>()) steps->SetPlayable(true);
}

void GameManager::LeaveAnimationMode() {
    if (!Player) return;
    if (auto* anim = Player->GetComponent<PlayerAnimController>())
        if (anim->AnimationMode()) anim->set_AnimationMode(false);
}

void GameManager::SetControl(bool enabled) {
    if (auto* adapters = UI::Adapter::AdaptersConfig::Inst()) adapters->set_ControlEnabled(enabled);
}

void GameManager::SendRespawnDataToAnalytics() {
    // Read after PlayerСaught has spent the try. Starting from 2 tries, the first respawn sees 1
    // and sends af_respawn_2; the second sees 0 and sends af_respawn_3.
    Analytics::Statistic::SendWithDifficulty(ReplayTries != 0 ? "af_respawn_2_{0}_{1}" : "af_respawn_3_{0}_{1}");
}

// ---------------------------------------------------------------- doors

void GameManager::OnDoorStateChanged(Door* door, bool open) {
    // Both openings and closings are dropped unless the door says the player moved it, so doors
    // moved by others do not enter the list.
    if (!door || !IsDoorOpenWithPlayer(door)) return;
    if (open) {
        openedByPlayerDoors.emplace_back(door);
        return;
    }
    // Removes one entry only; a door listed twice stays listed after its first closing.
    auto it = std::find_if(openedByPlayerDoors.begin(), openedByPlayerDoors.end(),
                           [door](const Engine::Ref<Door>& d) { return d.get() == door; });
    if (it != openedByPlayerDoors.end()) openedByPlayerDoors.erase(it);
}

void GameManager::CloseOpenedDoor() {
    const auto doors = openedByPlayerDoors;  // a closing door removes itself from the list
    for (const auto& d : doors)
        if (Door* door = d.get()) CloseDoor(door);
}

bool GameManager::IsDoorOpenWithPlayer(Door* door) { return door && door->IsDoorOpenWithPlayer(); }

void GameManager::CloseDoor(Door* door) {
    if (!door) return;
    // Only the cell is written; the list is updated when the door reports the change to
    // OnDoorStateChanged.
    if (BoolCellContainer* open = door->DoorIsOpen()) open->Value = false;
}

// ---------------------------------------------------------------- resources

void GameManager::OnCollectResource(Res::TypeEnum type, double amount) {
    std::string text;
    const char* event = nullptr;
    switch (type) {
        case Res::TypeEnum::EXP:
            // Keeps the experience before bonuses for the game-over screen: 30 collected at a
            // multiplier of 1.5 counts as 20 here, while res below receives the full 30.
            ExpNoMultiplier += static_cast<float>(amount / ExpMultiplier());
            break;
        case Res::TypeEnum::HEARTS:
            text = "<sprite=\"HEART\" index=0>";
            event = "af_pick_up_heart_{0}_{1}";
            break;
        case Res::TypeEnum::COINS:
            text = "+ <sprite=\"COINS\" index=0> " + Plain(amount);
            event = "af_pick_up_coin_{0}_{1}";
            break;
        case Res::TypeEnum::PREMIUM:
            break;
    }
    res.Get(type).Add(amount);
    UIEventManager::OnInGamePickUp.Invoke(text);
    // The event stays null for experience and premium, so those pickups are not reported.
    if (event) Analytics::Statistic::SendWithDifficulty(event);
}

// The bonus and the escape reward go into the match pack first, so the loop below passes them to
// the user as part of the gain.
void GameManager::HandOver(bool won) {
    BonusResPack::ApplyBonus(res);
    if (won)
        if (DifficultyController* dc = DifficultyController::Instance())
            if (DifficultyData* row = dc->GetCurrentDifficultyData())
                res.Get(Res::TypeEnum::COINS).Add(row->NonChangeData.GetRewardEscapeWithBonus());
    // The match pack keeps its running totals; the user gets only what is new since the last
    // hand-over (a respawn hands over at every catch).
    ResPack& user = UserData::res();
    for (Res::TypeEnum t : ResPack::AllTypes()) {
        // The resource type is the array index, so handedOver_ needs a slot for every type in
        // AllTypes.
        double& given = handedOver_[static_cast<size_t>(t)];
        const double now = res.Get(t).Value;
        // With 30 coins already given and 50 now, the user gets 20. If the pack then drops to 40,
        // nothing is added and the mark falls to 40, so a later 45 adds 5.
        if (now > given) user.Get(t).Add(now - given);
        given = now;  // an amount spent from the match pack was spent from the user's too
    }
}

// ---------------------------------------------------------------- endings

void GameManager::DisableGhostAds() {
    if (DifficultyController::CurrentType() == DifficultyType::Ghost) GameEventManager::DestroyGhostAds.Invoke();
}

// Stays subscribed after a catch, because the player may respawn and be caught again. Resources
// are handed over before the branch, so a lost match keeps what was collected.
void GameManager::OnFinishGame(bool won) {
    DisableGhostAds();
    Common::AdsManager::HideBanner();
    HandOver(won);
    AudioManager::StopAll();
    if (auto* chase = AudioManager::ChaseSound.get()) chase->ResetState();
    Analytics::GameMetrics::SendGameResult(won);
    if (!won) {
        UIManager::OpenScreen(ScreenStateEnum::InGameKilling);
        KillPlayer();
        return;
    }
    UIManager::OpenScreen(ScreenStateEnum::None);
    Analytics::Statistic::SendWithDifficulty("af_escaped_{0}_{1}");
    // Takes the bot out of the scene before the won cut-scene plays.
    if (::Character::Bot* bot = BotStatus::Bot()) bot->gameObject()->SetActive(false);
    if (auto* chase = AudioManager::ChaseSound.get()) chase->StopAllSounds();
    StartRoutine(WonRoutine());
    // Recorded only for a win on Ghost while the RateUs key has not been stored.
    if (DifficultyController::CurrentType() == DifficultyType::Ghost && !Engine::PlayerPrefs::HasKey("RateUs"))
        SaveManager::SetBool("CompleteGhost", true);
}

void GameManager::KillPlayer() {
    StartRoomTrigger::IncreaseStarterScores(1);
    if (Player) Player->set_enabled(false);
    UIBlackOutSettings red = Fade(kRedFadeOpen, kRedFadePause, kRedFadeClose, Engine::Color(0.4f, 0, 0, 0.5f), 1);
    red.OnEndPause = Action<>::Guarded(this, [this] { PlayBlackOut(Action<>(this, &GameManager::PlayerСaught)); });
    UIBlackOut::SetBlackOut(red);
}

void GameManager::PlayBlackOut(Action<> onEnded) {
    // The higher order, 2 against the red fade's 1, separates it from the red fade, which is still
    // closing when this one starts.
    UIBlackOutSettings black =
        Fade(kBlackFadeOpen, kBlackFadePause, kBlackFadeClose, Engine::Color(0, 0, 0, 1), kBlackFadeOrder);
    black.OnEndPause = std::move(onEnded);
    UIBlackOut::SetBlackOut(black);
}

// The С in this name is a Cyrillic letter, unlike the Latin one in ScreenStateEnum::PlayerCaught,
// so typing the name by hand will not find it.
void GameManager::PlayerСaught() {
    BotStatus::SetActiveBot(false);
    // Checked before the try is spent, so ReplayTries counts retries and not lives: with 2, the
    // first two catches leave 1 and 0, and the third loses the match.
    if (ReplayTries <= 0) {
        Analytics::Statistic::SendWithDifficulty("af_died_{0}_{1}");
        // The callback ignores the ad's result, so the lost cut-scene does not depend on how the
        // ad ended. The game-over screen opens from the cut-scene's own callback.
        Common::AdsManager::ShowAd(Common::AdType::Interstitial, "PlayerCaught_gameover",
                                   Common::AdsManager::ResultCallback::Guarded(
                                       this,
                                       [](Common::AdsResult) {
                                           if (ReelworkController::OnPlayReelwork.IsLive())
                                               ReelworkController::OnPlayReelwork(
                                                   ReelworkType::Lose,
                                                   Action<>([] { UIManager::OpenScreen(ScreenStateEnum::GameOver); }));
                                       }),
                                   true);
    } else {
        --ReplayTries;
        // The method stops at the caught screen; it does not respawn the player itself, which is
        // left to a call of RespawnPlayer.
        UIManager::OpenScreen(ScreenStateEnum::PlayerCaught);
        DropInventoryAtBot();
    }
    ClearBotFlowLines();
}

// What the player carried falls where the bot caught him.
void GameManager::DropInventoryAtBot() {
    ::Character::Bot* bot = BotStatus::Bot();
    Item::StartUp* root = Item::StartUp::Instance();
    if (!bot || !root || !root->Inventory()) return;
    // The drop point is one unit along the bot's up axis, above its origin.
    root->Inventory()->DeleteAllItemToPos(bot->transform()->position() + bot->transform()->up());
}

void GameManager::ClearBotFlowLines() {
    if (FlowLines* lines = FlowLines::Instance()) lines->Clear();
}

Engine::Routine GameManager::WonRoutine() {
    if (auto* adapters = UI::Adapter::AdaptersConfig::Inst()) {
        adapters->set_CanCameraRotate(false);
        adapters->set_CanMove(false);
    }
    // Stays off after this routine ends; only RespawnPlayer switches it on again.
    if (Engine::GameObject* cam = ItemCamera.get()) cam->SetActive(false);
    if (ReelworkController::OnPlayReelwork.IsLive())
        ReelworkController::OnPlayReelwork(ReelworkType::Win,
                                           Action<>([] { UIManager::OpenScreen(ScreenStateEnum::GameOver); }));
    co_await Engine::WaitForSeconds{kWinControlDelay};
    // Looked up again because the object found before the wait may be gone by now.
    if (auto* adapters = UI::Adapter::AdaptersConfig::Inst()) {
        adapters->set_CanCameraRotate(true);
        adapters->set_CanMove(true);
    }
}

void GameManager::PlayerBurned() {
    // Must come before InvokeEvent, which raises onFinishGame(false): with the handler still
    // subscribed, OnFinishGame would treat the burning as a catch, hand over resources and start
    // KillPlayer's fades beside the ones below. Other listeners still hear the loss.
    if (finishSubscribed_) GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &GameManager::OnFinishGame));
    finishSubscribed_ = false;
    GameEventManager::InvokeEvent(GameEventManager::GameEventType::onPlayerBurned);
    UIBlackOutSettings red = Fade(kRedFadeOpen, kRedFadePause, kRedFadeClose, Engine::Color(0.7f, 0, 0, 0.85f), 1);
    // Goes from red through black straight to the game-over screen, without looking at
    // ReplayTries.
    red.OnEndPause = Action<>::Guarded(
        this, [this] { PlayBlackOut(Action<>([] { UIManager::OpenScreen(ScreenStateEnum::GameOver); })); });
    UIBlackOut::SetBlackOut(red);
}

void GameManager::OnExitToMenu() {
    Common::AdsManager::HideBanner();
    // Leaving waits for the ad's callback, which calls PlayerExit whatever the result was.
    Common::AdsManager::ShowAd(Common::AdType::Interstitial, "playerLeaveGame",
                               Common::AdsManager::ResultCallback::Guarded(
                                   this,
                                   [this](Common::AdsResult) {
                                       AudioManager::Play(PlaySettings("UI_ChangeTab", SoundCategory::Menu));
                                       PlayerExit();
                                   }),
                               true);
}

void GameManager::PlayerExit() {
    DisableGhostAds();
    if (::Character::Bot* bot = BotStatus::Bot()) {
        // The state is changed while the bot's object is still active, then the object is switched
        // off.
        bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
        bot->gameObject()->SetActive(false);
    }
    // As in PlayerBurned, the handler is removed first so that leaving does not play out as a
    // catch. HandOver is therefore called directly below.
    if (finishSubscribed_) GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &GameManager::OnFinishGame));
    finishSubscribed_ = false;
    GameEventManager::InvokeEvent(GameEventManager::GameEventType::onPlayerExit);
    HandOver(false);
    UIManager::OpenScreen(ScreenStateEnum::GameOver);
}

// ---------------------------------------------------------------- tutorial hand-over

void GameManager::OnGameTutorialFinished() {
    // Ignores the event unless the save already records the tutorial as finished.
    if (!SaveManager::IsFinishGameTutorial()) return;
    UIManager::OpenScreen(ScreenStateEnum::InGame);
    DifficultyController::ApplyDifficulty(DifficultyType::Easy);
    BotStatus::set_Status(BotStatus::StatusState::Normal);
    // The player keeps his place and only the bot starts over, since the match goes on from where
    // the tutorial ended.
    ResetBotToSpawn();
}

}  // namespace GameCore
