#pragma once
// The crosshair selection on the player's camera: after every frame's updates it finds the
// interactive object in front of the player and announces a changed target.
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace GameCore::InteractiveObject {

class VisualInteraction;

using UpdateActionVisual = Action<>;

class ActionCamera : public Engine::Behaviour {
public:
    float RayDistance() const { return _rayDistance; }
    // The reach stretched by rayStretchingPercent.
    float LocalRayDistance() const { return _rayDistance * static_cast<float>(rayStretchingPercent) / 100.0f; }
    // std::invalid_argument for a negative reach.
    void SetRayDistance(float distance);

    void SubscribeOnUpdateVisual(UpdateActionVisual callback) { OnUpdateVisual.Subscribe(std::move(callback)); }
    void UnSubscribeOnUpdateVisual(const UpdateActionVisual& callback) { OnUpdateVisual.UnSubscribe(callback); }

    // The private copy of the current target.
    VisualInteraction* CurrentInteractive() const { return _currentInteractive.get(); }
    // Whether there is a target.
    bool ActionIsFull() const;
    // The target along the ray, or none: hits sorted by distance, the first one off the layer
    // "InteractiveObject" ends the walk, hits farther than the reach horizontally are skipped,
    // "PriorityInteractiveObject" wins over "InteractiveObject".
    VisualInteraction* GetPriorityInteractiveObject(const Engine::Ray& ray);
    // UseAction on the copy when there is a target.
    void OnAction();

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void LateUpdate() override;

    float _rayDistance = 1.5f;
    int rayStretchingPercent = 150;
    GameEvent<> OnUpdateVisual;

private:
    void SetCurrent(VisualInteraction* target);
    void ResetSelection();

    Engine::Ray _ray;
    Engine::Ref<VisualInteraction> _newVisualInteraction;
    Engine::Ref<VisualInteraction> _currentInteractive;
};

}  // namespace GameCore::InteractiveObject
