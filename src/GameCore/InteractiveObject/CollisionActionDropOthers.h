#pragma once
// Each tap knocks over the next group of bodies (bottles on a counter): every body of the group
// is pushed along its own forward axis; once every group is spent a tap does nothing.
#include <optional>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace GameCore::InteractiveObject {

class CollisionActionDropOthers : public InteractiveBehaviour {
public:
    static constexpr float kBaseForce = 45;

    struct DropIteration {
        // None once spent.
        std::optional<std::vector<Engine::Ref<Engine::Rigidbody>>> items = std::vector<Engine::Ref<Engine::Rigidbody>>{};
        void Fields(Engine::FieldVisitor& f);
    };

    std::vector<DropIteration> iterations;
    Engine::Ref<BoolCellContainer> canClick;

    BoolCellContainer* CanClickOnObj() const override { return canClick.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::InteractiveObject
