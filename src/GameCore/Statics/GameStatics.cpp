#include "GameCore/Statics/GameStatics.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h"
#include "GameCore/Buffs/BuffsGameController.h"
#include "GameCore/CommonSystem/CameraRenderDisabler.h"
#include "GameCore/CommonSystem/CanApplyChecker.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/CommonSystem/GameReference.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Quests/ItemLocationsCollector.h"
#include "GameCore/Shop/Shop.h"
#include "GameCore/Skills/SkillEventManager.h"
#include "GameCore/Skills/SkillManager.h"
#include "GameCore/Tools/WardenSTone.h"
#include "GameCore/User/UserData.h"
#include "PluginsRoot/Initializer.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "PluginsRoot/Payment/PaymentProcess.h"
#include "PluginsRoot/StartUp.h"
#include "Tutorial/TutorialEvent.h"
#include "Tutorial/TutorialGameManager.h"
#include "Tutorial/TutorialOpenTable.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Adapter/InputManager.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "UI/Core/UIManager.h"
#include "UI/Difficult/UIDifficultScreen.h"
#include "UI/InGame/InGameInteraction.h"
#include "UI/InGame/InGameItemIneraction.h"
#include "UI/Inventory/UIInventory.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"

namespace GameCore {

// A new static: one line here (and, when it is private, GameStatics as its class's friend).
void GameStatics::Reset() {
    // src/GameCore/Audio/AudioManager.h
    ::GameCore::AudioManager::instance.Reset();
    ::GameCore::AudioManager::ChaseSound.Reset();
    ::GameCore::AudioManager::BacgroundSoundController.Reset();
    ::GameCore::AudioManager::OnPlay.Clear();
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
    // src/GameCore/Bot/PatrulePoints/PointsContainer.h
    ::Character::PointsContainer::inst_.Reset();
    // src/GameCore/Bot/SpawnPoint/BotSpawnPointsCollection.h
    ::GameCore::BotSpawnPointsCollection::botSpawnPoints.clear();
    ::GameCore::BotSpawnPointsCollection::pointOutFromHouse.Reset();
    // src/GameCore/Buffs/BuffsGameController.h
    ::GameCore::BuffsGameController::InGameBuffCollection.clear();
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
    // src/GameCore/Difficulty/DifficultyController.h
    ::GameCore::DifficultyController::Config.reset();
    ::GameCore::DifficultyController::instance_.Reset();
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
    // src/GameCore/Shop/Shop.h
    ::GameCore::Shop::instance_.Reset();
    // src/GameCore/Skills/SkillEventManager.h
    ::GameCore::SkillEventManager::OnSkillUpdate.Clear();
    ::GameCore::SkillEventManager::OnSkillUpgrade.Clear();
    ::GameCore::SkillEventManager::OnAttentionHighlight.Clear();
    // src/GameCore/Tools/WardenSTone.h
    ::GameCore::WardenSTone<GameCore::SceneChanger>::instance.Reset();
    // src/GameCore/User/UserData.h
    ::GameCore::UserData::_instance.Reset();
    ::GameCore::UserData::isRich_ = false;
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
    // src/UI/Core/UIManager.h
    ::GameCore::UI::UIManager::stateId_ = decltype(::GameCore::UI::UIManager::stateId_)::None;
    // src/UI/Difficult/UIDifficultScreen.h
    ::GameCore::UI::Difficult::UIDifficultScreen::prevSelected = -1;
    // src/UI/InGame/InGameInteraction.h
    ::GameCore::UI::InGame::InGameInteraction::ButtonRectFrame.Reset();
    // src/UI/InGame/InGameItemIneraction.h
    ::InGameItemIneraction::ButtonRectFrame.Reset();
    // src/UI/Inventory/UIInventory.h
    ::UI::Inventory::UIInventory::inst_.Reset();
    // Process-wide tables behind functions
    SkillManager::Configs().clear();
    SkillManager::UserSkills.clear();
    ItemLocationsCollector::Dict().clear();
}

namespace {
[[maybe_unused]] const int kRegistered = Engine::StaticResets::Add("game", &GameStatics::Reset);
}  // namespace

}  // namespace GameCore
