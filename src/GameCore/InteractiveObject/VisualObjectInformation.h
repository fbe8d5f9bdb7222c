#pragma once
#include <string>

#include "GameCore/InteractiveObject/ActionIconType.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::InteractiveObject {

// A prompt an object can switch to while it is looked at.
struct VisualObjectInformation {
    std::string Name;  // localisation term
    ActionIconType IconType = ActionIconType::Handle;

    void Fields(Engine::FieldVisitor& f) {
        f("Name", Name);
        f("IconType", IconType);
    }
};

}  // namespace GameCore::InteractiveObject
