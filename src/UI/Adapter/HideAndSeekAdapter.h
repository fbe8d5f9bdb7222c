#pragma once
// The input of a hidden player: no movement, and only the yaw of the look, kept within
// maxRotateAngle degrees either side of where he looked when he got in. On a touch screen the
// look comes from the touch pad, on the desktop from the mouse.
#include "UI/Adapter/Adapter.h"
#include "engine/core/Ref.h"

namespace GameCore::UI {
class TouchPad;
}

namespace GameCore::UI::Adapter {

class HideAndSeekAdapter : public Adapter {
public:
    float maxRotateAngle = 45;
    Engine::Ref<TouchPad> _touchPad;

    Engine::Vector2 GetRotateInput() override;
    Engine::Vector3 GetMovementInput() override { return Engine::Vector3::zero; }
    // Starts from the view the player had; takes the touch adapter's pad when none is set.
    void Prepare() override;
    float Yaw() const { return _yaw; }

    void Fields(Engine::FieldVisitor& f) override;

private:
    float RawYaw() const;
    float _yaw = 0;  // degrees turned since Prepare
};

}  // namespace GameCore::UI::Adapter
