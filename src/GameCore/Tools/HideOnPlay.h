#pragma once
#include "engine/core/Component.h"

namespace GameCore {

// Hides a marker that is meant to be seen only while a scene is edited.
class HideOnPlay : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace GameCore
