#pragma once
#include <string>
#include <vector>

#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// The texts of a difficulty on the difficulty screen.
class DifficultDescription {
public:
    std::string Name;                       // term suffix of the difficulty's name
    std::vector<std::string> Descriptions;  // term suffixes of the description lines
    int OpenedRooms = 0;

    void Fields(Engine::FieldVisitor& f) {
        f("Name", Name);
        f("Descriptions", Descriptions);
        f("OpenedRooms", OpenedRooms);
    }
};

}  // namespace GameCore::Data
