#pragma once
// The match controller: one component on the object named "GameManager" of the match scene. It
// takes the player's placed pose as the spawn pose, starts the match, spawns and respawns the
// player with the bot reset around him, counts the tries, collects the match's resources,
// remembers the doors the player opened, and carries out the endings: caught, escaped, burned
// and left. Others read the scene references it holds.
#include <array>
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/User/Res.h"
#include "GameCore/User/ResPack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "GameCore/Statics/GameStatics.h"

namespace Amble {
class Player;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class UIHand;
namespace GameCore::InteractiveObject {
class ActionCamera;
}

namespace GameCore {

class HideAndSeekController;
class CrunchController;
class GameReference;
namespace InteractiveObject::Door {
class InteractiveBaseDoor;
}

class GameManager : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    using Door = InteractiveObject::Door::InteractiveBaseDoor;

    // Fades of the endings and the respawn (seconds).
    static constexpr float kRespawnFadeOpen = 0.001f;
    static constexpr float kRespawnFadePause = 1.0f;
    static constexpr float kRespawnFadeClose = 0.5f;
    static constexpr float kRedFadeOpen = 0.5f;
    static constexpr float kRedFadePause = 0.0f;
    static constexpr float kRedFadeClose = 0.5f;
    static constexpr float kBlackFadeOpen = 0.5f;
    static constexpr float kBlackFadePause = 0.5f;
    static constexpr float kBlackFadeClose = 1.0f;
    static constexpr int kBlackFadeOrder = 2;
    // Scaled seconds after the won cut-scene starts before the view and movement come back.
    static constexpr float kWinControlDelay = 1.0f;

    // The cached controller; when none lives, the component of the active object named
    // "GameManager" (none when there is no such object). Finding it anew marks the controller
    // ready in the readiness barrier.
    static GameManager* Instance();

    // Authored scene references.
    Engine::Ref<Amble::Player> Player;
    // The crosshair selection and the first-person hand view.
    Engine::Ref<InteractiveObject::ActionCamera> ActionCamera;
    Engine::Ref<Engine::Transform> ItemContainer;
    Engine::Ref<UIHand> PlayerHand;
    // The camera drawing the held item: on at every spawn, off during the won ending.
    Engine::Ref<Engine::GameObject> ItemCamera;
    // Written by those controllers at their start.
    Engine::Ref<HideAndSeekController> hideAndSeek;
    Engine::Ref<CrunchController> crunchController;

    // The match's own resources; the in-game counters and the game-over screen read them.
    ResPack res;
    // Catches that can still be survived.
    int ReplayTries = 2;
    // Multiplies the player's walking speed and the bot's speed.
    float SpeedMultiplier = 1.0f;
    // Doors the player opened and has not closed again (a door may be listed twice).
    std::vector<Engine::Ref<Door>> openedByPlayerDoors;

    static inline float SkillExpMultiplierPremium = 0;
    static inline float SkillExpMultiplier = 0;
    // Experience picked up in the match, each amount divided by the multiplier then in force.
    static inline float ExpNoMultiplier = 0;
    static inline int Difficulty = 2;
    // Set by the last tutorial step: the next start continues the tutorial's match.
    static inline bool IsStartAfterTutorial = false;

    // Difficulty x 0.5 x (1 + SkillExpMultiplier + SkillExpMultiplierPremium).
    static float ExpMultiplier();

    // The player back at the spawn pose, the bot reset, doors closed, the in-game screen.
    void RespawnPlayer();
    // The burned ending: hands nothing over and reports no result.
    void PlayerBurned();
    // The end of a catch: a try spent and the caught screen, or the lost ending.
    void PlayerСaught();
    // The catch: the player stopped, a red then a black fade, then PlayerСaught.
    void KillPlayer();
    // A black fade calling onEnded at its darkest point.
    void PlayBlackOut(Action<> onEnded);
    // The leaving ending: hands the match's resources over.
    void PlayerExit();
    void DisableGhostAds();
    // Writes false into every listed door's open cell; the doors report closing themselves.
    void CloseOpenedDoor();
    void SendRespawnDataToAnalytics();

    // The spawn pose, made when the controller is created.
    Engine::Transform* StartTransform() const { return _startTransform.get(); }
    bool IsFirstHealth() const { return isFirstHealth; }
    // What has been handed over to the user's pack so far, by resource.
    double HandedOver(Res::TypeEnum type) const { return handedOver_[static_cast<size_t>(type)]; }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine SpawnRoutine();
    Engine::Routine WonRoutine();
    void OnCollectResource(Res::TypeEnum type, double amount);
    void OnFinishGame(bool won);
    void OnDoorStateChanged(Door* door, bool open);
    void OnGameTutorialFinished();
    void OnExitToMenu();
    // Bonus pack into the match pack, then what the match pack gained since the last hand-over
    // into the user's pack.
    void HandOver(bool won);
    void ResetBotToSpawn();
    static void SetControl(bool enabled);
    // Footsteps back on after a respawn; the footstep controller answers it once it exists.
    void RestoreFootsteps();
    // A player caught in a scripted animation (a hiding place) gets his body back.
    void LeaveAnimationMode();
    // Whether a door reporting its state was moved by the player, and closing it; the doors
    // answer these once they carry their open cell.
    static bool IsDoorOpenWithPlayer(Door* door);
    static void CloseDoor(Door* door);
    // The inventory's items dropped at the bot and the bot's sight lines cleared; their owners
    // answer these once they exist.
    void DropInventoryAtBot();
    void ClearBotFlowLines();

    Engine::Ref<Engine::Transform> _startTransform;
    Engine::Ref<GameReference> _gameReference;
    bool isFirstHealth = true;
    bool finishSubscribed_ = false;
    std::array<double, 4> handedOver_{0, 0, 0, 0};

    static inline Engine::Ref<GameManager> instance_;
};

}  // namespace GameCore
