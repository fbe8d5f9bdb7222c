#pragma once
#include <vector>

#include "Data/DialogData.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The dialogs of the game.
class DialogsConfig : public Engine::Asset {
public:
    std::vector<DialogData> Dialogs;

    void Fields(Engine::FieldVisitor& f) override { f("Dialogs", Dialogs); }
};

}  // namespace GameCore::Data
