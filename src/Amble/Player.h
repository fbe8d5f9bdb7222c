#pragma once
// The first-person player of the match: one component on the player's object (the body), next
// to the engine's CharacterController, its modules (PlayerModule) and its camera child. Once a
// frame it turns InputManager's movement and look vectors into a view direction, a move through
// the world, a body height (standing, crouching) and a footstep count.
//
// Conventions: local vectors are in the body's frame (x right, y up, z forward); LookAngles.x
// is the yaw in degrees (the body's local rotation about the vertical), LookAngles.y the pitch,
// positive looking up (the camera's local pitch is its negation). Smoothing is frame-rate
// dependent: "a moved towards b by t" is a + (b - a) * clamp01(t).
//
// Names: settings records keep their authored field names as plain members (Main().height,
// Movement().speed, Controls().mouseLocked ...); a field whose accessor does more than read and
// write has a capitalised accessor instead (Movement().Speed() includes the game speed,
// Controls().set_MouseSmoothing() clamps). The state the rest of the match reads is here under
// its accessor names: InVentilation() is the duct flag inVentilation, InWater() the water flag
// inWater, CrouchToggle() the latched crouch flag crouchToggle.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Amble/FootstepAsset.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace Engine {
class RaycastHit;
}
namespace GameCore {
class PlayerAnimController;
}

namespace Amble {

class PlayerModule;

class Player : public Engine::Behaviour {
public:
    // Base of the settings records: each knows the controller that owns it.
    class Settings {
    public:
        explicit Settings(Player* owner) : owner_(owner) {}
        virtual ~Settings() = default;
        Settings(const Settings&) = delete;
        Settings& operator=(const Settings&) = delete;
        Player* owner() const { return owner_; }

    private:
        Player* owner_;
    };

    class MainSettings : public Settings {
    public:
        using Settings::Settings;
        // The view camera, a child of the body.
        Engine::Ref<Engine::Camera> camera;
        float height = 1.7f;        // standing capsule height
        float cameraHeight = 1.5f;  // standing camera height above the body's origin
        void Fields(Engine::FieldVisitor& f);
    };

    class CameraSettings : public Settings {
    public:
        explicit CameraSettings(Player* owner);
        // Move the camera forward by pitchOffsetCurve(pitch) units.
        bool enableCameraPitchOffset = false;
        Engine::AnimationCurve pitchOffsetCurve;
        void Fields(Engine::FieldVisitor& f);
    };

    class ControlSettings : public Settings {
    public:
        using Settings::Settings;
        // Off: the named axes and buttons read 0 / false.
        bool controlsEnabled = true;
        // Named axes read unsmoothed.
        bool rawInput = true;
        // Lock and hide the cursor while controls are on.
        bool mouseLocked = true;
        // Not read: the look input comes from InputManager.
        std::string mouseXAxis = "Mouse X";
        std::string mouseYAxis = "Mouse Y";
        // Degrees per unit of look input.
        float mouseSensitivity = 1.0f;
        float mouseSensitivityXMultiplier = 1.0f;
        float mouseSensitivityYMultiplier = 1.0f;
        std::string horizontalAxis = "Horizontal";
        std::string verticalAxis = "Vertical";
        std::string jumpButton = "Jump";
        std::string sprintButton = "Sprint";
        std::string crouchButton = "Crouch";
        std::string crouchToggleButton = "Crouch Toggle";

        // 0: the view takes the target at once; 1: it closes the frame-time fraction of the gap.
        float MouseSmoothing() const { return mouseSmoothing_; }
        void set_MouseSmoothing(float value);
        void Fields(Engine::FieldVisitor& f);

    private:
        float mouseSmoothing_ = 0.0f;
    };

    class CollisionSettings : public Settings {
    public:
        using Settings::Settings;
        // Run the probing passes before each move.
        bool continuousCollisionDetection = true;

        bool EnableOverlapRecovery() const { return enableOverlapRecovery_; }
        // Also written into the character controller.
        void set_EnableOverlapRecovery(bool value);
        float ContinuousCollisionDetectionStrength() const { return strength_; }
        void set_ContinuousCollisionDetectionStrength(float value);  // [0.0001, 0.1]
        int ContinuousCollisionDetectionPasses() const { return passes_; }
        void set_ContinuousCollisionDetectionPasses(int value);  // [1, 8]
        void Fields(Engine::FieldVisitor& f);

    private:
        bool enableOverlapRecovery_ = true;
        float strength_ = 0.01f;
        int passes_ = 1;
    };

    class MovementSettings : public Settings {
    public:
        class JumpSettings : public Settings {
        public:
            using Settings::Settings;
            bool allowJump = true;
            // A held button jumps again on every grounded frame instead of once per press.
            bool autoJump = false;
            // Upward velocity a jump adds.
            float power = 3.0f;
            void Fields(Engine::FieldVisitor& f);
        };
        class SprintSettings : public Settings {
        public:
            using Settings::Settings;
            bool allowSprint = true;
            float speedMultiplier = 2.0f;
            void Fields(Engine::FieldVisitor& f);
        };
        class CrouchSettings : public Settings {
        public:
            enum class CrouchToggleOption : uint8_t { CrouchHoldOnly = 0, CrouchToggleOnly = 1, Both = 2 };
            using Settings::Settings;
            bool allowCrouch = true;
            // Crouching in the air pulls the legs up.
            bool allowCrouchJump = false;
            // Which input crouches: the held button, the latched flag, or either.
            CrouchToggleOption crouchToggle = CrouchToggleOption::CrouchHoldOnly;
            float crouchHeight = 0.8f;
            float crouchCameraHeight = 0.6f;
            // Rate of every height change.
            float crouchingSpeed = 7.5f;
            float speedMultiplier = 0.75f;
            void Fields(Engine::FieldVisitor& f);
        };
        class SwimSettings : public Settings {
        public:
            using Settings::Settings;
            bool allowSwim = true;
            // Not used: swimming changes neither gravity nor height.
            float swimHeight = 0.8f;
            float swimCameraHeight = 0.6f;
            float speedMultiplier = 0.75f;
            void Fields(Engine::FieldVisitor& f);
        };

        explicit MovementSettings(Player* owner);

        // The view follows the look input.
        bool allowMouseMove = true;
        // Movement input, jumping and the crouch input are honoured.
        bool allowMovement = true;
        // The plain walking speed, units per second; Speed() includes the game speed.
        float speed = 3.5f;
        // Speed factor by slope steepness (fraction of the slope limit).
        Engine::AnimationCurve slopeSpeedMultiplierCurve;
        bool airControl = true;
        bool smartStrafing = true;
        bool verticalStrafing = true;
        bool horizontalStrafing = true;
        float strafingSpeed = 1.0f;

        // speed x GameManager.SpeedMultiplier (1 without a match controller).
        float Speed() const;
        void set_Speed(float value) { speed = value; }
        float Acceleration() const { return acceleration_; }
        void set_Acceleration(float value);  // [0.0001, 1000]
        float Deceleration() const { return deceleration_; }
        void set_Deceleration(float value);  // [0.0001, 1000]
        float AirAccelerate() const { return airAccelerate_; }
        void set_AirAccelerate(float value);  // [0, 1000]

        JumpSettings& Jump() { return jumpSettings; }
        SprintSettings& Sprint() { return sprintSettings; }
        CrouchSettings& Crouch() { return crouchSettings; }
        // Created with its defaults when the scene gives none.
        SwimSettings& Swim() { return swimSettings; }
        const JumpSettings& Jump() const { return jumpSettings; }
        const SprintSettings& Sprint() const { return sprintSettings; }
        const CrouchSettings& Crouch() const { return crouchSettings; }
        const SwimSettings& Swim() const { return swimSettings; }

        void Fields(Engine::FieldVisitor& f);

    private:
        float acceleration_ = 8.0f;
        float deceleration_ = 8.0f;
        float airAccelerate_ = 10.0f;
        JumpSettings jumpSettings;
        SprintSettings sprintSettings;
        CrouchSettings crouchSettings;
        SwimSettings swimSettings;
    };

    class FootstepSettings : public Settings {
    public:
        using Settings::Settings;
        // None: no step, jump or landing sound, and no step count.
        std::shared_ptr<FootstepAsset> footstepAsset;
        bool is3D = true;
        // Audible range of jump and landing sounds; 0 or less: the default fall-off.
        float range = -1.0f;

        const std::shared_ptr<FootstepAsset>& Asset() const { return footstepAsset; }
        void set_Asset(std::shared_ptr<FootstepAsset> asset) { footstepAsset = std::move(asset); }
        float GlobalVolume() const { return globalVolume_; }
        void set_GlobalVolume(float value);  // [0, 1]
        void Fields(Engine::FieldVisitor& f);

    private:
        float globalVolume_ = 1.0f;
    };

    // Points on the body's left side, centre line and right side.
    struct InfoPoints {
        std::vector<Engine::Ref<Engine::Transform>> LeftSidePoints;
        std::vector<Engine::Ref<Engine::Transform>> MiddlePoints;
        std::vector<Engine::Ref<Engine::Transform>> RightSidePoints;
        void Fields(Engine::FieldVisitor& f);
    };
    // How many centre-line and side points the bot must see when it faces the player.
    struct NeededDirectDetectPoints {
        int Middle = 0;
        int Side = 0;
        void Fields(Engine::FieldVisitor& f);
    };
    // One sufficient combination of visible points for a sighting from the side.
    struct NeededSideDetectPoints {
        int Left = 0;
        int Middle = 0;
        int Right = 0;
        void Fields(Engine::FieldVisitor& f);
    };
    // The body points that the bot's sight tests.
    class BotColliderInfos {
    public:
        explicit BotColliderInfos(Player* player) : _player(player) {}
        BotColliderInfos(const BotColliderInfos&) = delete;
        BotColliderInfos& operator=(const BotColliderInfos&) = delete;

        // The crouching set while the crouch is latched, else the standing set.
        const InfoPoints& TargetTransform() const;
        const NeededDirectDetectPoints& DirrectAngleNumberPoints() const { return _dirrectAngleNumberPoints; }
        const std::vector<NeededSideDetectPoints>& SideAngleNumberPoints() const { return _sideAngleNumberPoints; }
        void Fields(Engine::FieldVisitor& f);

    private:
        InfoPoints _targetStayTransform;
        InfoPoints _targetCrouchTransform;
        NeededDirectDetectPoints _dirrectAngleNumberPoints;
        std::vector<NeededSideDetectPoints> _sideAngleNumberPoints;
        Player* _player;
    };

    using OnCrouchStateChangedHandler = GameCore::Action<bool>;
    using OnAiredHandler = GameCore::Action<>;
    using OnLandedHandler = GameCore::Action<Engine::Vector3>;
    using BeforeFinalMovementHandler = GameCore::Action<Engine::Vector3>;
    using AfterFinalMovementHandler = GameCore::Action<Engine::Vector3>;
    using CollisionDetectedHandler = GameCore::Action<Engine::ControllerColliderHit>;

    Player();
    ~Player() override;

    // Settings.
    MainSettings& Main() { return mainSettings; }
    CameraSettings& CameraExtras() { return cameraExtraSettings; }
    ControlSettings& Controls() { return controlSettings; }
    CollisionSettings& Collisions() { return collisionSettings; }
    MovementSettings& Movement() { return movementSettings; }
    FootstepSettings& Footstep() { return footstepSettings; }
    BotColliderInfos& BotColliderInfo() { return botColliderInfo; }
    const MainSettings& Main() const { return mainSettings; }
    const ControlSettings& Controls() const { return controlSettings; }
    const MovementSettings& Movement() const { return movementSettings; }
    const FootstepSettings& Footstep() const { return footstepSettings; }
    const BotColliderInfos& BotColliderInfo() const { return botColliderInfo; }

    // Events, raised in subscription order.
    GameCore::GameEvent<bool> OnCrouch;  // the new latched crouch flag
    GameCore::GameEvent<> OnAired;
    GameCore::GameEvent<Engine::Vector3> OnLanded;  // the velocity before the landing
    // Just before the probing passes and the move; a subscriber may rewrite FinalMovement.
    GameCore::GameEvent<Engine::Vector3> BeforeFinalMovement;
    GameCore::GameEvent<Engine::Vector3> AfterFinalMovement;
    // Every hit report of the move whose collider is not yet in CollidingColliders.
    GameCore::GameEvent<Engine::ControllerColliderHit> CollisionDetected;

    // State.
    Engine::Vector2 LookAngles{0, 0};        // current view (yaw, pitch), degrees
    Engine::Vector2 LookAnglesDelta{0, 0};   // change of LookAngles in the last frame
    Engine::Vector2 TargetLookAngles{0, 0};  // the view the smoothing moves towards
    Engine::Vector3 DesiredMovement;         // local, units per second
    Engine::Vector3 DesiredWorldMovement;
    Engine::Vector3 NormalizedDesiredMovement;  // smoothed stick input, local
    Engine::Vector3 NormalizedDesiredWorldMovement;
    Engine::Vector3 FinalMovement;  // world velocity of this frame's move
    Engine::Vector3 TotalVelocity;  // controller velocity plus carrying
    bool IsStepOffsetting = false;  // this frame pulls the body onto the ground below
    bool OldIsStepOffsetting = false;
    bool CameraInWater = false;
    bool Jumped = false;  // a jump press since the last grounded frame
    float MovementDetectionThreshold = 0.001f;
    bool OldIsGrounded = false;
    Engine::Vector3 OldVelocity;
    Engine::Vector3 ForceBuffer;
    Engine::Vector3 ImpulseBuffer;
    float CurrentHeight = 1.7f;
    float CurrentCameraHeight = 1.5f;
    float CurrentSpeedMultiplier = 1.0f;
    float CurrentSlopeSpeedMultiplier = 0.0f;  // rises from 0, so a spawned player starts at rest
    bool LockCrouch = false;                   // refuse standing up from a latched crouch
    float SpeedInterpolation = 10.0f;          // shown by the touch-test screen; not read here
    float FootstepTimer = 0.0f;                // what is left of the current step
    Engine::Vector3 KinematicMovement;         // velocity of moving bodies the last move touched
    Engine::Vector3 OldKinematicMovement;
    Engine::Vector3 KinematicAngles;                                // their angular velocity, radians per second
    std::vector<Engine::Ref<Engine::Collider>> CollidingColliders;  // touched since the last final move, once each
    std::vector<Engine::ControllerColliderHit> ColliderHits;

    // The probe directions of the collision passes: +x, -x, +y, -y, +z, -z.
    static const std::array<Engine::Vector3, 6> continuousCollisionSweepVectors;

    // The scripted-animation controller of the body, found at start.
    Engine::Ref<GameCore::PlayerAnimController> animController;

    // Read by others.
    bool IsCrouching() const;
    // There is room to stand up.
    bool CanCrouch() const;
    bool IsSwimming() const { return inWater && CameraInWater; }
    bool InWater() const { return inWater; }
    // Entering plays the immersion sounds, leaving the surfacing sound; the same value again
    // does nothing.
    void set_InWater(bool value);
    bool InVentilation() const { return inVentilation; }
    bool CrouchToggle() const { return crouchToggle; }
    bool CrouchToggled() const { return crouchToggle; }
    // The latched crouch; standing up is refused with "Player.CantCrouch" without room or
    // while LockCrouch is set.
    void set_CrouchToggle(bool value);
    bool IsGrounded() const;
    bool IsFalling() const { return !IsGrounded(); }
    bool JustLanded() const { return IsGrounded() && !OldIsGrounded; }
    bool JustAired() const { return !IsGrounded() && OldIsGrounded; }
    bool IsSprinting() const;
    // A jump starts this frame. Reading it notes a press in Jumped, even when the jump is
    // refused (no room above the head, ground too steep).
    bool IsJumping();
    bool IsMoving() const { return Velocity().magnitude() > MovementDetectionThreshold; }
    bool WantsToMove() const { return DesiredMovement.sqrMagnitude() > MovementDetectionThreshold; }
    bool IsAscending() const { return Velocity().y > MovementDetectionThreshold; }
    bool IsDescending() const { return Velocity().y < -MovementDetectionThreshold; }
    Engine::Vector3 Velocity() const;
    Engine::Vector3 PlanarVelocity() const;
    float TargetSpeed() const;
    // sin(slope limit): the radius factor of the step probe.
    float SlopeRadiusMultiplier() const;
    float Radius() const;
    void set_Radius(float value);
    float SkinWidth() const;
    void set_SkinWidth(float value);
    float SlopeLimit() const;
    void set_SlopeLimit(float value);
    float StepOffset() const;
    void set_StepOffset(float value);
    float MinMoveDistance() const;
    void set_MinMoveDistance(float value);
    float RadiusWithSkinWidth() const { return Radius() + SkinWidth(); }
    Engine::LayerMask CollisionLayers() const { return collisionLayerMask; }
    Engine::CharacterController* Controller() const;
    // Every module on the body, in their order on the body.
    std::vector<PlayerModule*> Modules() const;

    // Operations.
    void AddForce(const Engine::Vector3& force) { ForceBuffer += force; }
    void AddImpulse(const Engine::Vector3& impulse) { ImpulseBuffer += impulse; }
    void TeleportTo(const Engine::Vector3& position, bool resetVelocity);
    void ResetVelocity();
    // LookAngles = TargetLookAngles = (the body's local yaw, the camera's pitch).
    void ResetMouse();
    void ApplyCurrentCameraDirection() { ResetMouse(); }
    void ChangeStateCrouch() { set_CrouchToggle(!crouchToggle); }
    // Leaves a latched crouch; a crouch held by the button or kept by a ceiling stays.
    void ForceUp();
    // Toggles the latched crouch and snaps the capsule to the resulting height.
    void ForceChangeCrouchState();
    void ChangeVentilationStatus() { inVentilation = !inVentilation; }

    // The platform's named input; 0 / false while Controls().controlsEnabled is off.
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    float GetCurrentAxis(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    // The surface entry under the body: "Swimming" while swimming, else the entry of the ground
    // a sphere cast straight down finds, else the asset's default; none without a match.
    virtual FootstepAsset::Data* CurrentFootstepData();
    // One step, jump or landing sound of the current surface; nothing without an asset. A
    // surface the asset has no entry for is a configuration error (std::out_of_range).
    void EmitFootstepSound();
    void EmitJumpSound();
    // Louder for faster landings: from landingMinimumVelocity (silent) to landingMaximumVelocity.
    void EmitLandSound(float speed);
    // The landing's loudness before GlobalVolume: 0 when the two velocities are equal.
    static float LandingVolume(const FootstepAsset& asset, float speed);

    // The steps of the frame, in their order.
    virtual void BeforeUpdate();
    void DoMouse();
    void DoMovement();
    void UpdateHeight();
    void DoMisc();
    void DoFootsteps();
    virtual void AfterUpdate();

    // The airborne steering towards the view direction.
    Engine::Vector3 AirAccelerate(const Engine::Vector3& wishDir, const Engine::Vector3& velocity,
                                  float accelerate) const;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;

private:
    // Probes (see the movement step).
    bool SlopeProbe(Engine::RaycastHit& hit) const;
    bool ObstacleAhead() const;
    bool StepProbe() const;
    bool HeadProbe() const;
    float GroundAngle() const;
    bool Overhead() const;
    void GroundedMovement(float dt);
    void AirborneMovement(float dt);
    void SmoothHeights(float dt);
    void CollisionPasses(float dt);
    void PlayerSound(const std::string& id, float delay = 0.0f) const;
    void StopPlayerSound(const std::string& id, float fadeOut) const;

    MainSettings mainSettings;
    CameraSettings cameraExtraSettings;
    ControlSettings controlSettings;
    CollisionSettings collisionSettings;
    MovementSettings movementSettings;
    FootstepSettings footstepSettings;
    BotColliderInfos botColliderInfo;

    bool inWater = false;
    bool inVentilation = false;
    bool crouchToggle = false;
    Engine::LayerMask collisionLayerMask{~0};
    mutable Engine::Ref<Engine::CharacterController> characterController;
};

}  // namespace Amble
