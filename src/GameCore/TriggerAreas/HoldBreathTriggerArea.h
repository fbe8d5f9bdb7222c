#pragma once
// A volume that forces a crouch: the player inside is crouched, outside stood up, each change
// applied at most once per resetInterval (a change within the interval waits for it to pass).
#include "engine/core/Component.h"

namespace GameCore {

class HoldBreathTriggerArea : public Engine::Behaviour {
public:
    float lastReset = 0;
    float resetInterval = 1;
    bool valueChanged = false;

    bool inWater() const { return _inWater; }
    void set_inWater(bool value);

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void Update() override;

private:
    bool _inWater = false;
};

}  // namespace GameCore
