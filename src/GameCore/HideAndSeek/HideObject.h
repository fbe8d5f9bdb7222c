#pragma once
// A hiding place: the player's tap hides him inside or lets him out again, the bot's search
// (Action with the bot's own object) opens it. The player counts as hidden (PlayerHiddenMark,
// OnHide true) from the tap on; while inside he only looks sideways through the hide-and-seek
// input adapter, without collider, bob or step sounds.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/HideAndSeek/HidePlacement.h"
#include "GameCore/HideAndSeek/HideState.h"
#include "GameCore/InteractiveObject/IInteractionAnimated.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Quests/LocationType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}
namespace Amble {
class Player;
}
namespace GameCore::InteractiveObject {
class VisualInteraction;
}

namespace GameCore {

class BoolCellContainer;
class MouseRotateAround;
class PlayerAnimController;

class HideObject : public InteractiveObject::InteractiveBehaviour, public InteractiveObject::IInteractionAnimated {
public:
    using OnHideAction = GameCore::Action<HideObject*, bool>;
    // Raised with true when the player enters a place, with false when he leaves it.
    static inline GameEvent<HideObject*, bool> OnHide;
    static void SubscribeOnHide(OnHideAction a) { OnHide.Subscribe(std::move(a)); }
    static void UnSubscribeOnHide(const OnHideAction& a) { OnHide.UnSubscribe(a); }

    HidePlacement hidePlacement = HidePlacement::Сupboard;
    LocationType locationType = LocationType::FloodedRoom;
    std::string OpenAnim, OpenAnimPlayerInside, ExitAnim, ExitAnimPlayerInside;
    Engine::Ref<MouseRotateAround> mouseRotateAround;
    // When the bot opens the place with the player inside, the view turns to the bot.
    bool LookingOnBot = false;
    // The trigger of the bot's attack animation when it catches the player here.
    std::string killingAnimState;
    // Where a chasing bot that did not see the player hide is lured; may be none.
    Engine::Ref<Engine::Transform> searchPoint;

    HidePlacement GetHidePlacement() const { return hidePlacement; }
    HideState& EnterState() { return _enterState; }
    HideState& ExitState() { return _exitState; }
    bool PlayerInside() const { return _playerInside; }
    PlayerAnimController* PlayerAnim();

    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* c) override;
    // No initiator, or one tagged "Player": the player enters or leaves; any other: the bot opens.
    void Action(Engine::GameObject* initiator) override;
    InteractiveObject::InteractionAnimSettings& AnimStngs() override { return botAnimSettings; }

    virtual void ExitAnimationOver() {}
    virtual void EnterAnimationOver() {}
    virtual void PreAction() {}

    void PlayEnterAnimation();
    void PlayExitAnimation();
    void PlayOpen();
    void PlayClose();
    // With the player inside: the place is marked empty and closes; otherwise nothing.
    void ResetHideObject();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    Amble::Player* MatchPlayer() const;
    void PlayClip(const std::string& state);
    void EnterPlayer();
    void ExitPlayer();
    void OpenByBot();
    void OnEnterAnimationEnd();
    void OnExitAnimationEnd();
    void SetBob(bool enabled);
    void SetPlayerCollider(bool enabled);

    Engine::Ref<BoolCellContainer> _canClickOnObj;
    HideState _enterState;
    HideState _exitState;
    Engine::Ref<InteractiveObject::VisualInteraction> _visualInteraction;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PlayerAnimController> _playerAnim;
    InteractiveObject::InteractionAnimSettings botAnimSettings;
    bool _playerInside = false;
};

}  // namespace GameCore
