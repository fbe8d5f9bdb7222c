#pragma once
// Present on the bot's object exactly while the bot is in a ventilation duct: while it lives the
// bot crawls at its duct speed, animated as in the duct, its rig shrunk to 0.9.
#include "engine/core/Component.h"

namespace Character {

class InVentilationMarker : public Engine::Behaviour {
public:
    // The rig's scale in a duct.
    static constexpr float kDuctScale = 0.9f;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Character
