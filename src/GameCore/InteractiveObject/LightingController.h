#pragma once
// The highlight switch of an interactive object, and the rule whether highlights may be shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::InteractiveObject {

class LightingController : public Engine::Behaviour {
public:
    // False for A/B group GROUP_B; else true on Ghost or while a tutorial is unfinished; else
    // whether this is the first session.
    static bool CanLighting();

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::GameObject> lighting;
    Engine::Ref<BoolCellContainer> boolCell;
    bool switchOffInTutorial = false;
};

}  // namespace GameCore::InteractiveObject
