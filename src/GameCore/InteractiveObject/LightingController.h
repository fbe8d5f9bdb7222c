#pragma once
// The highlight switch of an interactive object, and the rule whether highlights may be shown.
#include "Tidepool/Disposable.h"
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
    // Hides the highlight for good when highlights are not allowed, and once the cell is true.
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> lighting;
    Engine::Ref<BoolCellContainer> boolCell;
    bool switchOffInTutorial = false;

private:
    void OnCell(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
