/*
 * Advances a progress value along a curve each frame and places the object there. SetSpline
 * supplies the curve and Start prepares a helper transform. Update steps the progress, resolves an
 * overshoot, moves both transforms and then blends the object's rotation towards the helper's;
 * without a curve it does nothing.
 */
#include "GameCore/Curves/SplineWallker.h"

#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace GameCore {

ENGINE_REGISTER(SplineWallker, "GameCore.SplineWallker")
    .Base("Engine.Behaviour")
    .Op("SetSpline", &SplineWallker::SetSpline)
    .Op("ResetProgress", &SplineWallker::ResetProgress);

void SplineWallker::Fields(Engine::FieldVisitor& f) {
    f("duration", duration);
    f("speedSmooth", speedSmooth);
    f("lookForward", lookForward);
    f("speedSmoothCoef", speedSmoothCoef);
    f("mode", mode);
    f("_spline", _spline);
}

void SplineWallker::SetSpline(BezierCurve* spline) {
    _progress = 0;
    _spline.Reset(spline);
    _currentSmooth = speedSmooth * 0.5f;
}

void SplineWallker::Start() {
    _player.Reset(GetComponent<Amble::Player>());
    Engine::GameObject* node = Engine::GameObject::Create("transform");
    // The helper gets the object's own parent, so the two local rotations blended in Update are
    // measured in the same frame.
    node->transform()->SetParent(transform()->parent(), false);
    node->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    targetLookTransform.Reset(node->transform());
}

void SplineWallker::Update() {
    BezierCurve* spline = _spline.get();
    if (!spline) return;
    float dt = Engine::Time::deltaTime();
    // A walk of no duration jumps to its end.
    float step = duration > 0 ? dt / duration : 1.0f;
    if (_goingForward) {
        _progress += step;
        if (_progress > 1.0f) {
            switch (mode) {
                case SplineWalkerMode::Loop:
                    // Keeps the overshoot, so 1.1 becomes 0.1 and no time is lost between rounds.
                    _progress -= 1.0f;
                    break;
                case SplineWalkerMode::PingPong:
                    // Mirrors the overshoot at the end: 1.1 becomes 0.9, already on the way back.
                    _progress = 2.0f - _progress;
                    _goingForward = false;
                    break;
                case SplineWalkerMode::Once:
                    _progress = 1.0f;
                    break;
            }
        }
    } else {
        _progress -= step;
        if (_progress < 0.0f) {
            // Mirrors at the start, so -0.1 becomes 0.1. The mode is not consulted here: any
            // backward walk turns forward again.
            _progress = -_progress;
            _goingForward = true;
        }
    }

    Engine::Vector3 position = spline->GetPoint(_progress);
    transform()->set_position(position);
    Engine::Transform* look = targetLookTransform.get();
    if (look) look->set_position(position);

    if (lookForward && look) {
        look->LookAt(position + spline->GetDirection(_progress));
        // The helper already faces along the curve; the object covers only a fraction of the
        // remaining turn. With _currentSmooth at 0.5 and dt at 0.02 that is 1 percent, and the
        // fraction grows as _currentSmooth does.
        transform()->set_localRotation(
            Engine::Quaternion::Slerp(transform()->localRotation(), look->localRotation(), _currentSmooth * dt));
        _currentSmooth += speedSmooth * dt * speedSmoothCoef;
        if (Amble::Player* p = _player.get())
            p->TargetLookAngles = Engine::Vector2(transform()->localEulerAngles().y, 0);
    }

    // Loop and PingPong walks may land exactly on the end too; only a Once walk ends there.
    if (mode == SplineWalkerMode::Once && _progress == 1.0f) {
        // Raised while _spline is still set; the curve is released and the component disabled only
        // after the handlers return.
        AnimationOver.Invoke();
        _spline.Reset();
        set_enabled(false);
    }
}

}  // namespace GameCore
