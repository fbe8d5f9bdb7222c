#pragma once
// Calls onClick when clicked, while it and every canvas group above it are interactable.
#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventBinding<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& f) override;

private:
    EventBinding<> onClick_;
};

}  // namespace Engine
