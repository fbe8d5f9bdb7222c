/*
 * Moves its object to a goal by writing the position directly, one step per Update. Either
 * SetTargetPos chooses the goal and switches the player's capsule off through
 * TakeCharacterController; Update switches that same capsule back on at arrival. The two kinds of
 * goal exclude each other: a transform's position is copied once, while a curve's start is read
 * again each frame.
 */
#include "GameCore/CommonSystem/TargetWallker.h"

#include "GameCore/Curves/BezierCurve.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace GameCore::CommonSystem {

ENGINE_REGISTER(TargetWallker, "GameCore.CommonSystem.TargetWallker")
    .Base("Engine.Behaviour")
    .Op("SetTargetPos", static_cast<void (TargetWallker::*)(Engine::Transform*)>(&TargetWallker::SetTargetPos));

void TargetWallker::Fields(Engine::FieldVisitor& f) {
    f("ActiveWardenObject", ActiveWardenObject);
    f("OnPlayerGot", OnPlayerGot);
    f("_targetPosition", _targetPosition);
}

void TargetWallker::TakeCharacterController() {
    GameManager* gm = GameManager::Instance();
    Amble::Player* p = gm ? gm->Player.get() : nullptr;
    charController.Reset(p ? p->Controller() : nullptr);
    if (auto* cc = charController.get()) cc->set_enabled(false);
}

void TargetWallker::SetTargetPos(Engine::Transform* target) {
    // With no target the earlier _targetPosition stays the goal, yet the capsule is still taken
    // and any curve dropped.
    if (target) _targetPosition = target->position();
    TakeCharacterController();
    _bezierCurve.Reset(nullptr);
}

void TargetWallker::SetTargetPos(BezierCurve* curve) {
    _bezierCurve.Reset(curve);
    TakeCharacterController();
    GameManager* gm = GameManager::Instance();
    if (Amble::Player* p = gm ? gm->Player.get() : nullptr) p->TargetLookAngles.y = 0;
}

bool TargetWallker::CurveStart(Engine::Vector3& point) const {
    BezierCurve* curve = _bezierCurve.get();
    if (!curve) return false;
    point = curve->GetPoint(0);
    return true;
}

void TargetWallker::Update() {
    // While the curve lives its start overwrites _targetPosition, so a moving curve is tracked. If
    // it disappears, the last point read remains the goal.
    if (_bezierCurve) {
        Engine::Vector3 point;
        if (CurveStart(point)) _targetPosition = point;
    }
    Engine::Transform* t = transform();
    const Engine::Vector3 at = t->position();
    if (Engine::Vector3::Distance(at, _targetPosition) > kArrived) {
        // MoveTowards does not overshoot: a 0.02 second frame moves at most 0.06 units, and less
        // when the goal is nearer.
        t->set_position(Engine::Vector3::MoveTowards(at, _targetPosition, kSpeed * Engine::Time::deltaTime()));
        return;
    }
    // A flip, not a switch-on: a warden that was enabled before the walk ends up disabled.
    if (Engine::Behaviour* warden = ActiveWardenObject.get()) warden->set_enabled(!warden->enabled());
    // The capsule is back before OnPlayerGot is raised, so its listeners find the player
    // controllable.
    if (auto* cc = charController.get()) cc->set_enabled(true);
    OnPlayerGot.Invoke();
    _bezierCurve.Reset(nullptr);
    set_enabled(false);
}

}  // namespace GameCore::CommonSystem
