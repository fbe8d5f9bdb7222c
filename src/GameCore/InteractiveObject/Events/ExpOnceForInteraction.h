#pragma once
// Grants a fixed experience once, when a cell reaches a value, to a user whose stored
// experience is at most a limit; the grant does not count towards the unmultiplied total.
#include "GameCore/InteractiveObject/Events/ExpGrantOnCell.h"

namespace GameCore::InteractiveObject {

class ExpOnceForInteraction : public ExpGrantOnCell {
public:
    ExpOnceForInteraction() : ExpGrantOnCell("ExpOnceForInteraction") {}

    float exp = 0;
    float expLimit = 0;
    bool isGet = false;

    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnReached() override;
};

}  // namespace GameCore::InteractiveObject
