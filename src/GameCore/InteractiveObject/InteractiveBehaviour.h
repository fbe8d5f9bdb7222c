#pragma once
// A scene behaviour that taps act on: its node and name are the behaviour's own.
#include <string>

#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace GameCore::InteractiveObject {

class InteractiveBehaviour : public Engine::Behaviour, public IInteractiveObject {
public:
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    const std::string& name() const override { return Engine::Behaviour::name(); }
};

}  // namespace GameCore::InteractiveObject
