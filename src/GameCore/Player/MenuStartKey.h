#pragma once
// Temporary start of a match from the main menu: the named button (Return by default) loads the
// match scene through the scene changer.
#include <string>

#include "engine/core/Component.h"

namespace GameCore {

class MenuStartKey : public Engine::Behaviour {
public:
    std::string button = "Submit";

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;
};

}  // namespace GameCore
