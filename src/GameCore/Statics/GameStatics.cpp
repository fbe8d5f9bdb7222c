/*
 * Puts the static state of the game, UI, tutorial and plugin classes back to starting values, so
 * that another engine run in the same process does not inherit the last one's. Events lose their
 * subscribers, cached references and containers are emptied, and flags and counters get fixed
 * values; some classes do this in a Reset of their own. Not every start value is zero: Difficulty
 * returns to 2, RigOffset::Size to 1 and prevSelected to -1, so a changed initialiser must be
 * changed here too. Code that subscribed must do so again afterwards, as PurchaseController::Init
 * does for the payment events.
 */
#include "GameCore/Statics/GameStatics.h"

#include "Ads/AdsManager.h"
#include "Ads/AppLovinController.h"
#include "Ads/InternetConnectionPing.h"
#include "Amble/Audio.h"
#include "GameCore/Admin/Admin.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"
#include "GameCore/Bot/FarFromEnemyZone.h"
#include "GameCore/Bot/FlowLines.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/ColliderTool/MeshColliderTool.h"
#include "GameCore/ColliderTool/MeshColliderToolConfig.h"
#include "GameCore/CommonSystem/CameraRenderDisabler.h"
#include "GameCore/CommonSystem/CanApplyChecker.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "GameCore/Crunch/CrunchTriggerArea.h"
#include "GameCore/Curves/CurveCollection.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Environment/EnvironmentController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/HideAndSeek/HideObjectsController.h"
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"
#include "GameCore/Hint/HintPathItemController.h"
#include "GameCore/Hint/ItemHolder.h"
#include "GameCore/Hint/MeshHighlight.h"
#include "GameCore/InteractiveObject/Door/RandomValue.h"
#include "GameCore/Item/Item.h"
#include "GameCore/Item/StartUp.h"
#include "GameCore/ItemSystemControllers/ResponseAreaController.h"
#include "GameCore/Offer/OfferUserGroup.h"
#include "GameCore/Quests/ItemLocationsCollector.h"
#include "GameCore/Settings/GameSettings.h"
#include "GameCore/Shop/Shop.h"
#include "GameCore/Skills/SkillEventManager.h"
#include "GameCore/Skills/SkillManager.h"
#include "GameCore/Tools/WardenSTone.h"
#include "GameCore/User/BonusResPack.h"
#include "GameCore/User/UserData.h"
#include "GameCore/VirtualCamera/ReelworkController.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "MorvekKit/AppsFlyer/AppsFlyerDataStorage.h"
#include "MorvekKit/Auth/AuthImpl.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/MorvekKitRestAPI.h"
#include "MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tenjin/TenjinDataStorage.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/InstallReferrerHelper.h"
#include "MorvekKit/Tools/Logger.h"
#include "PluginsRoot/Initializer.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "PluginsRoot/Payment/PaymentProcess.h"
#include "PluginsRoot/StartUp.h"
#include "Statistic/Statistic.h"
#include "Tutorial/TutorialEvent.h"
#include "Tutorial/TutorialGameManager.h"
#include "Tutorial/TutorialOpenTable.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Adapter/InputManager.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "UI/Bubble/DialogController.h"
#include "UI/Bubble/NoInternetMessage.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIStateHistory.h"
#include "UI/Difficult/UIDifficultScreen.h"
#include "UI/InGame/CaughtBloodSplashes.h"
#include "UI/InGame/InGameInteraction.h"
#include "UI/InGame/InGameItemIneraction.h"
#include "UI/InGame/MessageController.h"
#include "UI/Inventory/UIInventory.h"
#include "UI/Widgets/JoystickWidget.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"

namespace GameCore {

// A new static: one line here (and, when it is private, GameStatics as its class's friend).
void GameStatics::Reset() {
    // src/Ads/AdsManager.h
    ::GameCore::Common::AdsManager::isShowAds = true;
    // src/Ads/AppLovinController.h
    ::GameCore::Common::AppLovinController::Reset();
    // src/Ads/InternetConnectionPing.h
    ::GameCore::Common::InternetConnectionPing::instance_.Reset();
    // src/Amble/Audio.h
    ::Amble::Audio::outputAudioMixerGroup_.reset();
    // src/GameCore/Admin/Admin.h
    ::GameCore::Admin::IsAdmin = false;
    ::GameCore::Admin::ShowBotRaycasts = false;
    // src/GameCore/Audio/AudioManager.h
    ::GameCore::AudioManager::instance.Reset();
    ::GameCore::AudioManager::ChaseSound.Reset();
    ::GameCore::AudioManager::BacgroundSoundController.Reset();
    ::GameCore::AudioManager::OnPlay.Clear();
    ::GameCore::AudioManager::isSoundOnCell_.reset();
    ::GameCore::AudioManager::isMusicOnCell_.reset();
    // src/GameCore/Bot/Bot.h
    ::Character::Bot::OnState.Clear();
    ::Character::Bot::OnUseRingAction.Clear();
    ::Character::Bot::OnExitHomeEvent.Clear();
    // src/GameCore/Bot/BotDistance.h
    ::GameCore::BotDistance::OnDistanceUpdated.Clear();
    // src/GameCore/Bot/BotStatus.h
    ::GameCore::BotStatus::CanJumpOnGarage = false;
    ::GameCore::BotStatus::CanMoveVentilation = false;
    ::GameCore::BotStatus::CanMoveOnLadder = false;
    ::GameCore::BotStatus::CanCheckHideObject = false;
    ::GameCore::BotStatus::_statusState = ::GameCore::BotStatus::StatusState::Normal;
    ::GameCore::BotStatus::bot_.Reset();
    // src/GameCore/Bot/CharacterSteps.h
    ::GameCore::CharacterSteps::BotStepsSound = true;
    ::GameCore::CharacterSteps::OnBotFootStep.Clear();
    // src/GameCore/Bot/DoorHelper/BotDoorHelper.h
    ::GameCore::BotDoorHelper::OnCloseDore.Clear();
    // src/GameCore/Bot/DoorHelper/DoorBotCollector.h
    ::GameCore::DoorBotCollector::permissibleHeightDifference = 1;
    ::GameCore::DoorBotCollector::doorContollers.clear();
    // src/GameCore/Bot/FarFromEnemyZone.h
    ::GameCore::FarFromEnemyZone::OnTriggered.Clear();
    // src/GameCore/Bot/FlowLines.h
    ::GameCore::FlowLines::instance_.Reset();
    // src/GameCore/Bot/PatrulePoints/PointsContainer.h
    ::Character::PointsContainer::inst_.Reset();
    // src/GameCore/Bot/RigOffset.h
    ::Character::RigOffset::ChangeBotOffset.Clear();
    ::Character::RigOffset::ChangeBotScale.Clear();
    ::Character::RigOffset::ResetParam.Clear();
    ::Character::RigOffset::Offset = 0;
    ::Character::RigOffset::Size = 1;
    // src/GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h
    ::GameCore::BotSpawnPointsCollection::botSpawnPoints.clear();
    ::GameCore::BotSpawnPointsCollection::pointOutFromHouse.Reset();
    // src/GameCore/Buffs/BuffsGameController.h
    ::GameCore::BuffsGameController::InGameBuffCollection.clear();
    // src/GameCore/ColliderTool/MeshColliderTool.h
    ::GameCore::ColliderTool::MeshColliderTool::sphereIndex = 0;
    // src/GameCore/ColliderTool/MeshColliderToolConfig.h
    ::GameCore::ColliderTool::MeshColliderToolConfig::_instance.reset();
    // src/GameCore/CommonSystem/CameraRenderDisabler.h
    ::GameCore::CameraRenderDisabler::OnCameraState.Clear();
    // src/GameCore/CommonSystem/CanApplyChecker.h
    ::GameCore::CommonSystem::CanApplyChecker::inst.Reset();
    // src/GameCore/CommonSystem/GameLoadManager.h
    ::GameCore::GameLoadManager::elemStatus.reset();
    ::GameCore::GameLoadManager::loadEvents.clear();
    ::GameCore::GameLoadManager::unloadSubscription.reset();
    // src/GameCore/CommonSystem/GameReference.h
    ::GameCore::GameReference::_inst.Reset();
    // src/GameCore/CommonSystem/SceneChanger.h
    ::GameCore::SceneChanger::sceneAsync_.reset();
    ::GameCore::SceneChanger::isLoading_ = false;
    ::GameCore::SceneChanger::isWaitAction_ = false;
    ::GameCore::SceneChanger::kitSubscribed_ = false;
    ::GameCore::SceneChanger::kitWaitStartedAt_ = 0;
    // src/GameCore/Crunch/CrunchTriggerArea.h
    ::GameCore::CrunchTriggerArea::OnSomeoneInArea.Clear();
    // src/GameCore/Curves/CurveCollection.h
    ::GameCore::CurveCollection::instance_.Reset();
    // src/GameCore/Difficulty/DifficultyController.h
    ::GameCore::DifficultyController::Config.reset();
    ::GameCore::DifficultyController::instance_.Reset();
    // src/GameCore/Environment/EnvironmentController.h
    ::GameCore::Environment::EnvironmentController::Instance.Reset();
    // src/GameCore/Events/GameEventManager.h
    ::GameCore::GameEventManager::onCollectResource.Clear();
    ::GameCore::GameEventManager::onFinishGame.Clear();
    ::GameCore::GameEventManager::onGameTutorialFinished.Clear();
    ::GameCore::GameEventManager::OnAttention.Clear();
    ::GameCore::GameEventManager::OnInteraction.Clear();
    ::GameCore::GameEventManager::OnCellChanged.Clear();
    ::GameCore::GameEventManager::OnEnterLocation.Clear();
    ::GameCore::GameEventManager::OnBotEnterLocation.Clear();
    ::GameCore::GameEventManager::OnQuestHintUse.Clear();
    ::GameCore::GameEventManager::OnItemHintUse.Clear();
    ::GameCore::GameEventManager::OnPlayerSeenByBot.Clear();
    ::GameCore::GameEventManager::OnPlayerSpawn.Clear();
    ::GameCore::GameEventManager::OnPlayerExitStartRoom.Clear();
    ::GameCore::GameEventManager::OnInteractionCatchSet.Clear();
    ::GameCore::GameEventManager::OnDoorStateChanged.Clear();
    ::GameCore::GameEventManager::OnLevelUp.Clear();
    ::GameCore::GameEventManager::OnStartMatch.Clear();
    ::GameCore::GameEventManager::TryApplyActionCamera.Clear();
    ::GameCore::GameEventManager::OnActionCamera.Clear();
    ::GameCore::GameEventManager::OnPlayerUpgradeSkill.Clear();
    ::GameCore::GameEventManager::OnPlayerMoveCamera.Clear();
    ::GameCore::GameEventManager::OnPlayerMove.Clear();
    ::GameCore::GameEventManager::DestroyGhostAds.Clear();
    // src/GameCore/Events/UIEventManager.h
    ::GameCore::UIEventManager::ObjectOnTargetChanged.Clear();
    ::GameCore::UIEventManager::OnInteractionActionChanged.Clear();
    ::GameCore::UIEventManager::OnIneractionItem.Clear();
    ::GameCore::UIEventManager::OnCandDropItem.Clear();
    ::GameCore::UIEventManager::OnPlayerPoseChanged.Clear();
    ::GameCore::UIEventManager::OnIngameMessage.Clear();
    ::GameCore::UIEventManager::OnInGameItemMessage.Clear();
    ::GameCore::UIEventManager::OnInGamePickUp.Clear();
    ::GameCore::UIEventManager::OnJoysticksInited.Clear();
    ::GameCore::UIEventManager::OnClickStartButton.Clear();
    ::GameCore::UIEventManager::OnShopUpdated.Clear();
    ::GameCore::UIEventManager::OnRewardReady.Clear();
    ::GameCore::UIEventManager::OnChangeDifficulty.Clear();
    ::GameCore::UIEventManager::OnExitToMenu.Clear();
    ::GameCore::UIEventManager::OnUpgradeSkill.Clear();
    // src/GameCore/GameManager/GameManager.h
    ::GameCore::GameManager::IsStartAfterTutorial = false;
    ::GameCore::GameManager::instance_.Reset();
    ::GameCore::GameManager::SkillExpMultiplierPremium = 0;
    ::GameCore::GameManager::SkillExpMultiplier = 0;
    ::GameCore::GameManager::ExpNoMultiplier = 0;
    ::GameCore::GameManager::Difficulty = 2;
    // src/GameCore/HideAndSeek/HideObject.h
    ::GameCore::HideObject::OnHide.Clear();
    // src/GameCore/HideAndSeek/HideObjectsController.h
    ::GameCore::HideObjectsController::_inst.Reset();
    // src/GameCore/HideAndSeek/PlayerHiddenMark.h
    ::GameCore::PlayerHiddenMark::IsHide = false;
    // src/GameCore/Hint/HintPathItemController.h
    ::GameCore::HintPathItemController::OnShowPath.Clear();
    ::GameCore::HintPathItemController::OnClearPath.Clear();
    // src/GameCore/Hint/ItemHolder.h
    ::GameCore::ItemHolder::dict.clear();
    // src/GameCore/Hint/MeshHighlight.h
    ::GameCore::MeshHighlightPool::templ_.Reset();
    // src/GameCore/InteractiveObject/Door/RandomValue.h
    ::GameCore::InteractiveObject::Door::RandomValue::shared_.reset();
    // src/GameCore/Item/Item.h
    ::GameCore::Item::Item::_currentId = 0;
    // src/GameCore/Item/StartUp.h
    ::GameCore::Item::StartUp::instance_.Reset();
    // src/GameCore/ItemSystemControllers/ResponseAreaController.h
    ::GameCore::ItemSystemControllers::ResponseAreaController::Areas().clear();
    // src/GameCore/Quests/ItemLocationsCollector.h
    ::GameCore::ItemLocationsCollector::Dict().clear();
    // src/GameCore/Settings/GameSettings.h
    ::GameCore::GameSettings::Reset();
    // src/GameCore/Shop/Shop.h
    ::GameCore::Shop::instance_.Reset();
    // src/GameCore/Skills/SkillEventManager.h
    ::GameCore::SkillEventManager::OnSkillUpdate.Clear();
    ::GameCore::SkillEventManager::OnSkillUpgrade.Clear();
    ::GameCore::SkillEventManager::OnAttentionHighlight.Clear();
    // src/GameCore/Skills/SkillManager.h
    ::GameCore::SkillManager::Configs().clear();
    ::GameCore::SkillManager::UserSkills.clear();
    // src/GameCore/Offer/OfferUserGroup.h
    ::GameCore::OfferUserGroup::isRich_ = false;
    // src/GameCore/Tools/WardenSTone.h
    ::GameCore::WardenSTone<GameCore::SceneChanger>::instance.Reset();
    // src/GameCore/User/BonusResPack.h
    ::GameCore::BonusResPack::inst_.reset();
    // src/GameCore/User/UserData.h
    ::GameCore::UserData::_instance.Reset();
    ::GameCore::UserData::isRich_ = false;
    ::GameCore::UserData::res_.reset();
    ::GameCore::UserData::oneGameUserBuffs_ = {};
    // src/GameCore/VirtualCamera/ReelworkController.h
    ::GameCore::ReelworkController::OnPlayReelwork = {};
    ::GameCore::ReelworkController::SkipCutscene = {};
    // src/GameCore/VirtualCamera/VirtualCameraCollection.h
    ::GameCore::VirtualCameraCollection::_camCollections.clear();
    // src/MorvekKit/AppsFlyer/AppsFlyerDataStorage.h
    ::MorvekKit::AppsFlyerDataStorage::Reset();
    // src/MorvekKit/Auth/AuthImpl.h
    ::MorvekKit::AuthImpl::Reset();
    // src/MorvekKit/Events/MorvekKitEvents.h
    ::MorvekKit::Events::MorvekKitEvents::Reset();
    // src/MorvekKit/Network/NetSystem.h
    ::MorvekKit::Network::NetSystem::onRequestSent.Clear();
    ::MorvekKit::Network::NetSystem::onRequestDone.Clear();
    ::MorvekKit::Network::NetSystem::onRequestFailed.Clear();
    ::MorvekKit::Network::NetSystem::onUnauthorized.Clear();
    ::MorvekKit::Network::NetSystem::instance_.Reset();
    // src/MorvekKit/RestAPI/MorvekKitRestAPI.h
    ::MorvekKit::RestAPI::MorvekKitRestAPI::Reset();
    // src/MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h
    ::MorvekKit::RestAPI::TrackComplexEventRequest::counter = 0;
    // src/MorvekKit/RestAPI/Requests/TrackEventRequest.h
    ::MorvekKit::RestAPI::TrackEventRequest::counter = 0;
    // src/MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h
    ::MorvekKit::RestAPI::TrackSimpleEventRequest::counter = 0;
    // src/MorvekKit/StartUp/MorvekKitStartUp.h
    ::MorvekKit::MorvekKitStartUp::ResetStatics();
    // src/MorvekKit/Tenjin/TenjinDataStorage.h
    ::MorvekKit::TenjinDataStorage::Reset();
    // src/MorvekKit/Tools/AdvertisingIdHelper.h
    ::MorvekKit::AdvertisingIdHelper::Reset();
    // src/MorvekKit/Tools/InstallReferrerHelper.h
    ::MorvekKit::InstallReferrerHelper::Reset();
    // src/MorvekKit/Tools/Logger.h
    ::MorvekKit::Logger::Mode = ::MorvekKit::LoggerMode::ErrorOnly;
    // src/PluginsRoot/Initializer.h
    ::PluginsRoot::Initializer::OnInstall.Clear();
    ::PluginsRoot::Initializer::OnComplete.Clear();
    // src/PluginsRoot/Network/NetSystem.h
    ::PluginsRoot::Network::NetSystem::onConnectionRestored.Clear();
    ::PluginsRoot::Network::NetSystem::OnFailedSendRequest.Clear();
    // src/PluginsRoot/Payment/PaymentProcess.h
    ::PluginsRoot::Payment::PaymentProcess::OnProcessItem.Clear();
    ::PluginsRoot::Payment::PaymentProcess::OnProcessOffer.Clear();
    ::PluginsRoot::Payment::PaymentProcess::OnProcessNoAds.Clear();
    // src/PluginsRoot/StartUp.h
    ::PluginsRoot::StartUp::instance_.Reset();
    // src/Statistic/Statistic.h
    ::GameCore::Analytics::Statistic::TestQUEUESTATISTIC.Clear();
    ::GameCore::Analytics::Statistic::statisticEvents_.clear();
    ::GameCore::Analytics::Statistic::subscribed_ = false;
    // src/Tutorial/TutorialEvent.h
    ::Tutorial::TutorialEvent::StartScenario.Clear();
    ::Tutorial::TutorialEvent::OnFinishAllScenario.Clear();
    ::Tutorial::TutorialEvent::OnPlayerStartDialog.Clear();
    ::Tutorial::TutorialEvent::OnEndDialog.Clear();
    ::Tutorial::TutorialEvent::OnShowHint.Clear();
    ::Tutorial::TutorialEvent::OnShowHints.Clear();
    ::Tutorial::TutorialEvent::CloseHint.Clear();
    ::Tutorial::TutorialEvent::CloseHintAndDialog.Clear();
    ::Tutorial::TutorialEvent::OnPlayerSetTargetPointRotation.Clear();
    ::Tutorial::TutorialEvent::OnPlayerComeToPointRotation.Clear();
    ::Tutorial::TutorialEvent::ForcePlayerFinishRotationToPoint.Clear();
    ::Tutorial::TutorialEvent::EnableVisualIneraction.Clear();
    ::Tutorial::TutorialEvent::OnOpenWardrobe.Clear();
    ::Tutorial::TutorialEvent::PlayerHide.Clear();
    ::Tutorial::TutorialEvent::PlayerUnHide.Clear();
    ::Tutorial::TutorialEvent::BotLeftRoom.Clear();
    ::Tutorial::TutorialEvent::PlayerOpenDoor.Clear();
    ::Tutorial::TutorialEvent::PlayerOpenTable.Clear();
    ::Tutorial::TutorialEvent::PlayerPickUpKey.Clear();
    ::Tutorial::TutorialEvent::PlayerGetHint.Clear();
    ::Tutorial::TutorialEvent::OnOpenDiary.Clear();
    ::Tutorial::TutorialEvent::PlayerFinishTurningCamera.Clear();
    ::Tutorial::TutorialEvent::BotKillPlayer.Clear();
    ::Tutorial::TutorialEvent::OnFinishPlayAudio.Clear();
    // src/Tutorial/TutorialGameManager.h
    ::Tutorial::TutorialGameManager::itemGeneratorConfig_ = {};
    // src/Tutorial/TutorialOpenTable.h
    ::Tutorial::TutorialOpenTable::isTableOpen = false;
    // src/UI/Adapter/AdaptersConfig.h
    ::GameCore::UI::Adapter::AdaptersConfig::inst_.Reset();
    // src/UI/Adapter/InputManager.h
    ::InputManager::HorizontalMovement = true;
    ::InputManager::VerticalMovement = true;
    ::InputManager::HorizontalLook = true;
    ::InputManager::VerticalLook = true;
    ::InputManager::movementInput_ = Engine::Vector3{0, 0, 0};
    ::InputManager::mouseInput_ = Engine::Vector2{0, 0};
    ::InputManager::dpiKoeff_.reset();
    // src/UI/BlackOut/UIBlackOut.h
    ::GameCore::UI::UIBlackOut::OnShowBlackOut.Clear();
    ::GameCore::UI::UIBlackOut::OnForceStopBlackOut.Clear();
    // src/UI/Bubble/DialogController.h
    ::DialogController::Instance.Reset();
    // src/UI/Bubble/NoInternetMessage.h
    ::GameCore::Common::NoInternetMessage::OnNoInternet.Clear();
    ::GameCore::Common::NoInternetMessage::ShowMessage.Clear();
    ::GameCore::Common::NoInternetMessage::ForceDisable.Clear();
    // src/UI/Core/UIManager.h
    ::GameCore::UI::UIManager::stateId_ = decltype(::GameCore::UI::UIManager::stateId_)::None;
    ::GameCore::UI::UIManager::machine_.reset();
    // src/UI/Core/UIStateHistory.h
    ::GameCore::UI::Core::UIStateHistory::statesList.clear();
    // src/UI/Difficult/UIDifficultScreen.h
    ::GameCore::UI::Difficult::UIDifficultScreen::prevSelected = -1;
    // src/UI/InGame/CaughtBloodSplashes.h
    ::GameCore::UI::InGame::CaughtBloodSplashes::OnHitPlayer.Clear();
    // src/UI/InGame/InGameInteraction.h
    ::GameCore::UI::InGame::InGameInteraction::ButtonRectFrame.Reset();
    // src/UI/InGame/InGameItemIneraction.h
    ::InGameItemIneraction::ButtonRectFrame.Reset();
    // src/UI/InGame/MessageController.h
    ::GameCore::UI::InGame::MessageController::Inst.Reset();
    // src/UI/Inventory/UIInventory.h
    ::UI::Inventory::UIInventory::inst_.Reset();
    // src/UI/Widgets/JoystickWidget.h
    ::UI::Widgets::JoystickWidget::instance_.Reset();
}

namespace {
// Only the address of Reset is handed over here, while the program's globals are being set up;
// nothing is reset at this point. The constant exists so that the Add call has an initialiser to
// run in, and the attribute silences the warning that nobody reads it. The order of set-up between
// source files is not fixed, so Reset must not be called from here: it touches statics of other
// files that may not be constructed yet. In a static library, the linker takes in this file, and
// with it the registration, only if something refers to one of its symbols.
[[maybe_unused]] const int kRegistered = Engine::StaticResets::Add("game", &GameStatics::Reset);
}  // namespace

}  // namespace GameCore
