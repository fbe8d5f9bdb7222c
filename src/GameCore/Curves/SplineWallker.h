#pragma once
// Moves its object (and, on the player, the view) along a BezierCurve, one pass per duration.
// A Once walk stops exactly at the curve's end, raises AnimationOver and disables the
// component; Loop and PingPong walks run until the curve is replaced or the component is
// disabled. With lookForward the object turns along the curve, ever more tightly.
#include "GameCore/Curves/BezierCurve.h"
#include "GameCore/Curves/SplineWalkerMode.h"
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {
class Player;
}

namespace GameCore {

class SplineWallker : public Engine::Behaviour {
public:
    GameEvent<> AnimationOver;

    float duration = 1.0f;
    float speedSmooth = 1.0f;
    bool lookForward = false;
    float speedSmoothCoef = 1.2f;
    SplineWalkerMode mode = SplineWalkerMode::Once;

    // Starts a walk from the curve's start; leaves the direction and the enabled flag alone.
    void SetSpline(BezierCurve* spline);
    void ResetProgress() { _progress = 0; }

    BezierCurve* Spline() const { return _spline.get(); }
    float Progress() const { return _progress; }
    bool GoingForward() const { return _goingForward; }
    Engine::Transform* TargetLookTransform() const { return targetLookTransform.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<BezierCurve> _spline;
    float _progress = 0;
    bool _goingForward = true;
    Engine::Ref<Amble::Player> _player;
    Engine::Ref<Engine::Transform> targetLookTransform;
    float _currentSmooth = 0;
};

}  // namespace GameCore
