#pragma once
// Shows (Show) or hides a list of objects when the match starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class ShowOnPlay : public Engine::Behaviour {
public:
    bool Show = true;
    std::vector<Engine::Ref<Engine::GameObject>> objects;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
};

}  // namespace GameCore
