/*
 * Pairs a distance test with the action to run when it passes, for an owner that polls it through
 * ICanApply.
 */
#pragma once
// Holds once MovementObject is within MinDistance (straight line) of TargetObject.
#include <utility>

#include "GameCore/CommonSystem/ICanApply.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore::CommonSystem {

class DistanceController final : public ICanApply {
public:
    DistanceController(Engine::Transform* movementObject, Engine::Transform* targetObject, float minDistance,
                       Action<> onEnded)
        : MovementObject(movementObject), TargetObject(targetObject), MinDistance(minDistance),
          OnEnded(std::move(onEnded)) {}

    // Both ends are held as references that can turn empty; Expired tests them, so CanApplyAction
    // never reads a position through a missing one.
    Engine::Ref<Engine::Transform> MovementObject;
    Engine::Ref<Engine::Transform> TargetObject;
    float MinDistance = 0;
    Action<> OnEnded;  // may be none

    bool CanApplyAction() override;
    void ApplyAction() override { OnEnded(); }
    bool Expired() const override { return !MovementObject || !TargetObject; }
};

}  // namespace GameCore::CommonSystem
