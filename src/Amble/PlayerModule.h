#pragma once
// Base of the player's extensions: components on the player's object that the controller calls
// at fixed points of its frame, in ascending ExecutionOrder (equal orders keep their order on
// the object). Enabled switches a module out of the frame calls; it is apart from the
// component's own enabled flag, and a switched-off module is still initialised.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Amble {

class Player;

class PlayerModule : public Engine::Behaviour {
public:
    bool Enabled() const { return enabled_; }
    void set_Enabled(bool value) { enabled_ = value; }
    int ExecutionOrder() const { return executionOrder_; }
    void set_ExecutionOrder(int value) { executionOrder_ = value; }

    // The controller on the same object, found on first use.
    Amble::Player* Player();
    // The controller's view camera.
    Engine::Camera* Camera();

    // When the controller starts.
    virtual void Initialize() {}
    // Before the controller's look and movement.
    virtual void BeforeUpdate() {}
    // After the controller's footsteps; the camera is placed for the frame by then.
    virtual void AfterUpdate() {}

    // The platform's named input; 0 / false while the controller's controls are off.
    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    // Raw or smoothed as the controller's rawInput says.
    float GetCurrentAxis(const std::string& name);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);

    void Fields(Engine::FieldVisitor& f) override;

private:
    bool enabled_ = true;
    int executionOrder_ = 0;
    Engine::Ref<Amble::Player> player_;
};

}  // namespace Amble
