#pragma once
// The look-around of a hidden player: the horizontal look input turns the player about the
// vertical axis through rotatePoint, smoothed like the player's own look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class MouseRotateAround : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> rotatePoint;
    float rotateMultiplier = 1;

    void EnableRotate(bool enable);
    // Turns the player at once about the vertical through rotatePoint.
    void Rotate(float angleToRotate);
    bool IsRotate() const { return _isRotate; }
    float Angle() const { return _angle; }

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;

private:
    bool _isRotate = false;
    float _angle = 0;
};

}  // namespace GameCore
