/*
 * Scans the buff table; returned pointers go stale if list is resized.
 */
#include "Data/BuffsConfig.h"

namespace GameCore::Data {

const BuffInfo* BuffsConfig::GetInfo(BuffId id) const {
    for (const auto& info : list)
        if (info.id == id) return &info;
    return nullptr;
}

}  // namespace GameCore::Data
