#pragma once
// Takes the first-person player out of his own control and plays a scripted body animation
// (climbing onto a cart, entering a hiding place, pressing a keypad, looking around) placed at a
// start pose, then hands control back. It sits on the player's object next to the animation
// state machine, the controller and the capsule.
//
// Animation mode: while on, the capsule, the player's control and the view bob are off. Play
// switches it on (and the Player component off) unless it already is, and switches it off again
// at the end only when it switched it on.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class CharacterController;
class Transform;
}  // namespace Engine
namespace Amble {
class Player;
}

namespace GameCore {

class PlayerAnimController : public Engine::Behaviour {
public:
    using AnimationHandler = Action<>;

    // Normalised time of layer 0 at which a scripted animation ends.
    static constexpr float kEndTime = 0.99f;

    // Raised when a scripted animation ends.
    GameEvent<> OnExitAnimation;

    // Plays the state `name` on layer 0 from its beginning, placed at start.
    void Play(Engine::Transform* start, const std::string& name);
    // The same, placed where the player stands now.
    void Play(const std::string& name);

    bool IsPlaying() const { return isPlaying_; }
    bool AnimationMode() const { return _animationMode; }
    // Sets the capsule, the player's control and the view bob to the opposite of value.
    void set_AnimationMode(bool value);

    Engine::Animator* animator() const { return _animator.get(); }

    void Awake() override;
    void LateUpdate() override;

private:
    void SwitchAnimationModeOn();
    void SwitchAnimationModeOff();
    void EndAnimation();
    Engine::Transform* MatchRoot() const;
    // The player's view bob follows the mode; the bob module answers it once it exists.
    void SetBobModule(bool enabled);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Amble::Player> _player;
    Engine::Ref<Engine::CharacterController> _characterController;
    Engine::Ref<Engine::Transform> _animTransform;
    Engine::Ref<Engine::Transform> startTransformPoint;
    std::string playing_;
    bool isPlaying_ = false;
    bool _animModeWasEnabled = false;
    bool _animationMode = false;
};

}  // namespace GameCore
