#pragma once
// Ladder climbing: inside a trigger volume tagged "Ladder" the controller's final movement is
// replaced by the movement input along the camera's right and forward axes at ClimbSpeed
// (looking up and pushing forward climbs, looking down descends), and ladder steps sound at
// the module's position.
#include "Amble/PlayerModule.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Amble {

class LadderModule : public PlayerModule {
public:
    Engine::LayerMask LadderLayerMask{0};  // authored; not read
    float ClimbSpeed = 3.0f;
    float ClimbStepTimer = 1.0f;
    float StepTimer = 0;

    bool OnLadder() const { return _onLadder; }
    void set_OnLadder(bool value) { _onLadder = value; }
    // Made on first use.
    Engine::Transform* TargetTransform();
    Engine::Vector3 OldCamPos() const { return oldCamPos; }

    // One ladder step of the current surface, at walkVolume.
    void EmitLadderSound();

    void Initialize() override;
    void AfterUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnBeforeFinalMovement(Engine::Vector3 movement);

    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector3 oldCamPos;
    Engine::Vector3 currentMove;
    bool _onLadder = false;
    bool subscribed_ = false;
};

}  // namespace Amble
