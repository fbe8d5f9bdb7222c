#pragma once

namespace GameCore {

// The authored cut-scenes.
enum class ReelworkType {
    Start = 0,
    Win = 1,
    Lose = 2,
    Tutorial_BotCheckHideObject = 3,
    Tutorial_KillPlayer = 4,
};

}  // namespace GameCore
