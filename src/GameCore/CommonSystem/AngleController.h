#pragma once
// Holds once Executor faces Target within MinAngle degrees; with angle2D only the horizontal
// bearing counts (the height the executor looks at is kept).
#include <utility>

#include "GameCore/CommonSystem/ICanApply.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameCore::CommonSystem {

class AngleController final : public ICanApply {
public:
    AngleController(Engine::Transform* executor, Engine::Transform* target, float minAngle, Action<> onEnded,
                    bool is2D)
        : Executor(executor), Target(target), MinAngle(minAngle), OnEnded(std::move(onEnded)), angle2D(is2D) {}

    Engine::Ref<Engine::Transform> Executor;
    Engine::Ref<Engine::Transform> Target;
    float MinAngle = 0;  // degrees
    Action<> OnEnded;    // may be none
    bool angle2D = false;

    // Degrees between the executor's forward and its direction to the target.
    float Angle() const;

    bool CanApplyAction() override;
    void ApplyAction() override { OnEnded(); }
    bool Expired() const override { return !Executor || !Target; }
};

}  // namespace GameCore::CommonSystem
