/*
 * Runs a key's effect on its keypad and animates the press. EnterButton calls the virtual Action,
 * which the enter and clear keys override, and then arms the animation that Update plays in two
 * legs: down to target and back to StartPos. The effect happens at once and does not wait for the
 * animation.
 */
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveButton.h"

#include <cmath>

#include "GameCore/InteractiveObject/Button/DisplayCode/IKeyBord.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

ENGINE_REGISTER(InteractiveButton, "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton").Base("Engine.Behaviour");
ENGINE_REGISTER(InteractiveButtonEnter, "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButtonEnter")
    .Base("GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton");
ENGINE_REGISTER(InteractiveButtonExit, "GameCore.InteractiveObject.Button.DisplayCode.InteractiveButtonExit")
    .Base("GameCore.InteractiveObject.Button.DisplayCode.InteractiveButton");

void InteractiveButton::Fields(Engine::FieldVisitor& f) {
    f("targetZ", targetZ);
    f("playAnim", playAnim);
    f("time", time);
    f("_keyValue", _keyValue);
}

void InteractiveButton::Start() {
    // The rest position is read once, so the key must stand at rest when Start runs.
    StartPos = transform()->localPosition();
    target = Engine::Vector3(StartPos.x, StartPos.y, targetZ);
}

void InteractiveButton::Action() {
    if (_keybord) _keybord->ButtonAction(_keyValue);
}
void InteractiveButtonEnter::Action() {
    if (_keybord) _keybord->ButtonEnter();
}
void InteractiveButtonExit::Action() {
    if (_keybord) _keybord->ButtonClear();
}

void InteractiveButton::EnterButton() {
    Action();
    playAnim = true;
    currentTarget = target;
}

void InteractiveButton::Update() {
    // targetZ is read each frame, but a press in progress keeps the copy in currentTarget; a
    // changed depth counts from the next press.
    target.z = targetZ;
    if (!playAnim) return;
    Engine::Vector3 local = transform()->localPosition();
    if (std::fabs(local.z - currentTarget.z) <= 0.002f) {
        // Reaching a goal either ends the animation or turns it back. With rest at 0.1 and targetZ
        // at 0.05, z = 0.051 is close enough and the goal becomes StartPos; near 0.1 the goal
        // already is StartPos, so playAnim ends. Comparing z alone is enough, since target shares
        // x and y with StartPos.
        if ((currentTarget - StartPos).sqrMagnitude() < 1e-10f) playAnim = false;
        currentTarget = StartPos;
    }
    // velocity carries the speed from frame to frame, so the movement stays smooth when the goal
    // changes.
    transform()->set_localPosition(Engine::Vector3::SmoothDamp(local, currentTarget, velocity, time,
                                                                Engine::Mathf::Infinity, Engine::Time::deltaTime()));
}

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
