#pragma once
// The on-screen crouch button, as scenes and callers name it; it has no behaviour.
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace GameCore::UI::InGame {

class InGamePose : public Core::UISimpleElement {
public:
    void SetPose(bool isCrouch);
    void ChangePose();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Image> poseWalk;
    Engine::Ref<Engine::Image> poseCrouch;
    Engine::Ref<Engine::Button> button;
};

}  // namespace GameCore::UI::InGame
