#pragma once

namespace GameCore {

// Applies the current difficulty to the match scene: its interactive objects and furniture,
// the bot's flags and status, and in a Ghost match the practice mode's advertisements and the
// bot's smaller catch radius.
class ApplyDifficulty {
public:
    ApplyDifficulty() = delete;

    // A missing template is std::runtime_error after the difficulty was logged, before the bot
    // is touched.
    static void Apply();
};

}  // namespace GameCore
