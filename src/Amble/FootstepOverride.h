#pragma once
// Put on a surface object: the player's steps on it use the named footstep entry, whatever
// its material (an unknown name falls through to the material lookup).
#include <string>

#include "engine/core/Component.h"

namespace Amble {

class FootstepOverride : public Engine::Behaviour {
public:
    const std::string& FootstepOverrideName() const { return footstepOverrideName; }
    void set_FootstepOverrideName(std::string value) { footstepOverrideName = std::move(value); }
    void Fields(Engine::FieldVisitor& f) override;

    std::string footstepOverrideName = "Default";
};

}  // namespace Amble
