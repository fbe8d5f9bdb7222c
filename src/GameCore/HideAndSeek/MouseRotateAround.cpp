/*
 * Turns the player around rotatePoint from the horizontal look input, easing each step from the
 * previous one kept in _angle. EnableRotate opens or closes the path through Update, while Rotate
 * works regardless of that switch and leaves _angle alone.
 */
#include "GameCore/HideAndSeek/MouseRotateAround.h"

#include <algorithm>

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Tools/Log.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(MouseRotateAround, "GameCore.MouseRotateAround").Base("Engine.Behaviour");

void MouseRotateAround::Fields(Engine::FieldVisitor& f) {
    f("rotatePoint", rotatePoint);
    f("rotateMultiplier", rotateMultiplier);
}

void MouseRotateAround::EnableRotate(bool enable) {
    _isRotate = enable;
    // Cleared so that a new look-around does not ease from the last step of the previous one.
    _angle = 0;
}

namespace {
Amble::Player* MatchPlayer() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Player.get() : nullptr;
}
}  // namespace

void MouseRotateAround::Rotate(float angleToRotate) {
    Log::Write("Rotating START");
    Amble::Player* p = MatchPlayer();
    Engine::Transform* point = rotatePoint.get();
    if (!p || !point) return;
    p->transform()->RotateAround(point->position(), Engine::Vector3::up, angleToRotate);
}

void MouseRotateAround::Update() {
    if (!_isRotate) return;
    float input = InputManager::MouseInput().x;
    // No input means no turn at all, not a glide to rest; _angle keeps its value for the next
    // movement.
    if (input == 0) return;
    Amble::Player* p = MatchPlayer();
    Engine::Transform* point = rotatePoint.get();
    if (!p || !point) return;
    float target = p->Controls().mouseSensitivity * input * rotateMultiplier;
    // Two blends: a moves from the old angle towards target by the frame time, then s chooses
    // between target (0) and a (1). With _angle 0, target 10, a frame of 0.02 s and s 0.5, a is
    // 0.2 and the step is 5.1.
    float a = _angle + (target - _angle) * std::clamp(Engine::Time::deltaTime(), 0.0f, 1.0f);
    float s = std::clamp(p->Controls().MouseSmoothing(), 0.0f, 1.0f);
    _angle = target + (a - target) * s;
    p->transform()->RotateAround(point->position(), Engine::Vector3::up, _angle);
}

}  // namespace GameCore
