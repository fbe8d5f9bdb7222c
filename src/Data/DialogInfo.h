#pragma once
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// One line of a dialog: its voice and its text term.
class DialogInfo {
public:
    std::string SoundId;
    std::string LocalizeId;

    void Fields(Engine::FieldVisitor& f) {
        f("SoundId", SoundId);
        f("LocalizeId", LocalizeId);
    }
};

}  // namespace GameCore::Data
