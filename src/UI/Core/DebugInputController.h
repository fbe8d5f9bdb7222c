#pragma once
// Keys 1, 2 and 3 select the inventory's slots One, Two and Tree; a key beyond the slot count
// is ignored.
#include "engine/core/Component.h"

namespace UI::Core {

class DebugInputController : public Engine::Behaviour {
public:
    void Update() override;
};

}  // namespace UI::Core
