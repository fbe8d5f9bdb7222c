#pragma once
// Registers the virtual camera on its own object under its type when it first starts, and
// removes its type's registration when destroyed.
#include "GameCore/VirtualCamera/VirtualCamType.h"
#include "engine/core/Component.h"

namespace GameCore {

class VirtualCamHelper : public Engine::Behaviour {
public:
    VirtualCamType type = VirtualCamType::None;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace GameCore
