#pragma once
#include <string>

namespace GameCore {

// The kind of a hiding place; the value name is part of the too-long advertisement's placement
// (the first letter of Сupboard is the Cyrillic capital Es).
enum class HidePlacement { Сupboard = 0, Locker = 1, Bed = 2 };

inline std::string HidePlacementName(HidePlacement placement) {
    switch (placement) {
        case HidePlacement::Сupboard:
            return "\xD0\xA1upboard";
        case HidePlacement::Locker:
            return "Locker";
        case HidePlacement::Bed:
            return "Bed";
    }
    return std::to_string(static_cast<int>(placement));
}

}  // namespace GameCore
