/*
 * Describes a tappable object whose authored data is a base event name plus an optional list of
 * names gated by cells. Fields exposes that data, and Action reads it on each tap.
 */
#pragma once
// A tap that names interaction events: the base event, then each dependent event whose cell
// holds its required value.
#include <optional>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class InteractionEvent : public InteractiveBehaviour {
public:
    struct StateDepended {
        Engine::Ref<BoolCellContainer> cell;
        // By default an entry fires while its cell holds false.
        bool requiredValue = false;
        std::string interactionEvent;

        void Fields(Engine::FieldVisitor& f) {
            f("cell", cell);
            f("requiredValue", requiredValue);
            f("interactionEvent", interactionEvent);
        }
    };

    Engine::Ref<BoolCellContainer> canClickOnObj;
    // When empty, no base event is sent, but the dependent entries are still considered.
    std::string baseEvent;
    // An unset list and an empty one have the same effect: only the base event can go out.
    std::optional<std::vector<StateDepended>> depended;

    BoolCellContainer* CanClickOnObj() const override { return canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClickOnObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::InteractiveObject
