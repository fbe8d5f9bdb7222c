#pragma once
// Grants a house event's experience once, when a cell reaches a value.
#include "Data/GameEventType.h"
#include "GameCore/InteractiveObject/Events/ExpGrantOnCell.h"

namespace GameCore::InteractiveObject {

class ExpForInteraction : public ExpGrantOnCell {
public:
    ExpForInteraction() : ExpGrantOnCell("ExpForInteraction") {}

    Data::GameEventType type = Data::GameEventType::OpenedKitchen;
    bool got = false;

    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnReached() override;
};

}  // namespace GameCore::InteractiveObject
