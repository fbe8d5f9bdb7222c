#pragma once
// The prompt of a tappable scene object and the interactive components a tap acts on.
#include <memory>
#include <string>
#include <vector>

#include "GameCore/InteractiveObject/ActionIconType.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "GameCore/InteractiveObject/VisualObjectInformation.h"
#include "engine/core/Component.h"

namespace GameCore::InteractiveObject {

class VisualInteraction : public Engine::Behaviour {
public:
    // Shared so that the selection can tell a replaced list from the same one by identity.
    using ObjList = std::shared_ptr<std::vector<IInteractiveObject*>>;

    // The localised prompt.
    std::string LocalizedName() const;
    // Action(none) on each object of the list, re-reading the list before each call.
    void UseAction();
    // Writes the value into the cell of every object's CanClickOnObj container.
    void SetCanClick(bool value);
    void SetValue(const VisualObjectInformation& info);

    void Fields(Engine::FieldVisitor& f) override;
    // Gathers the interactive components of this very object.
    void Start() override;

    std::string Name;
    ObjList Obj;
    ActionIconType IconType = ActionIconType::Handle;
};

}  // namespace GameCore::InteractiveObject
