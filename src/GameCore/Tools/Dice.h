#pragma once

namespace GameCore {

class Dice {
public:
    Dice() = delete;
    // A uniform draw from 0 to faces - 1 (0 when faces <= 0) is below winRange.
    static bool ThrowBool(int winRange, int faces);
};

}  // namespace GameCore
