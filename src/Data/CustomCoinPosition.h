#pragma once
#include <string_view>

namespace GameCore::Data {

// The fixed coin spots whose amounts a difficulty sets.
enum class CustomCoinPosition { brokenRoom = 0, basement = 1 };

constexpr std::string_view CustomCoinPositionName(CustomCoinPosition p) {
    switch (p) {
        case CustomCoinPosition::brokenRoom: return "brokenRoom";
        case CustomCoinPosition::basement: return "basement";
    }
    return {};
}

}  // namespace GameCore::Data
