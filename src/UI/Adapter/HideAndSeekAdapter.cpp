/*
 * Limits a hidden player's look by keeping a running total of the degrees turned. RawYaw picks the
 * source, GetRotateInput cuts each step so that the total stays in range, and Prepare sets the
 * total to 0, so it has to run each time the player gets in.
 */
#include "UI/Adapter/HideAndSeekAdapter.h"

#include <algorithm>
#include <cmath>

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "UI/Adapter/AndoridAdapter.h"
#include "UI/Adapter/TouchPad.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace GameCore::UI::Adapter {

ENGINE_REGISTER(HideAndSeekAdapter, "GameCore.UI.Adapter.HideAndSeekAdapter").Base("GameCore.UI.Adapter.Adapter");

void HideAndSeekAdapter::Prepare() {
    _yaw = 0;
    // The touch adapter's pad, handed to it once the sticks are built.
    if (!_touchPad)
        for (AndoridAdapter* touch : Engine::FindObjectsOfType<AndoridAdapter>())
            if (TouchPad* pad = touch->Pad()) {
                _touchPad.Reset(pad);
                break;
            }
}

void HideAndSeekAdapter::Fields(Engine::FieldVisitor& f) {
    f("maxRotateAngle", maxRotateAngle);
    f("_touchPad", _touchPad);
}

float HideAndSeekAdapter::RawYaw() const {
    // A missing or inactive pad falls through to the mouse.
    if (TouchPad* pad = _touchPad.get(); pad && pad->isActiveAndEnabled()) return pad->GetInputVector().x;
    if (Engine::Cursor::lockState() != Engine::CursorLockMode::Locked) return 0;
    return Engine::Input::GetAxisRaw("Mouse X");
}

Engine::Vector2 HideAndSeekAdapter::GetRotateInput() {
    float input = RawYaw();
    if (input == 0) return {0, 0};
    // Degrees per unit of look input, as the player turns by it.
    float perUnit = 1;
    if (GameManager* gm = GameManager::Instance())
        if (Amble::Player* p = gm->Player.get())
            perUnit = p->Controls().mouseSensitivity * p->Controls().mouseSensitivityXMultiplier;
    // The result is divided by perUnit below. With no usable sensitivity the step is dropped and
    // _yaw stays unchanged.
    if (perUnit == 0 || !std::isfinite(perUnit)) return {0, 0};
    // std::clamp needs a low bound no greater than the high one; fabs ensures that for a negative
    // maxRotateAngle.
    float limit = std::fabs(maxRotateAngle);
    // With perUnit 2, limit 45 and _yaw 40, an input of 5 aims at 50 and is cut to 45: turned is 5
    // degrees, returned as 2.5 input units.
    float next = std::clamp(_yaw + input * perUnit, -limit, limit);
    float turned = next - _yaw;
    _yaw = next;
    return {turned / perUnit, 0};
}

}  // namespace GameCore::UI::Adapter
