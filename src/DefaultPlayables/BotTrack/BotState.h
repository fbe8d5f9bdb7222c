#pragma once
#include <string>

namespace BotTrack {

// The bot states a clip may set; the state object is created from "FMS." and the value's name
// (Fight has no state class and changes nothing).
enum class BotState { Fight = 0, Observation = 1, Patrol = 2, Pursuit = 3, WanderOnRoom = 4 };

inline std::string BotStateName(BotState state) {
    switch (state) {
        case BotState::Fight:
            return "Fight";
        case BotState::Observation:
            return "Observation";
        case BotState::Patrol:
            return "Patrol";
        case BotState::Pursuit:
            return "Pursuit";
        case BotState::WanderOnRoom:
            return "WanderOnRoom";
    }
    return "";
}

}  // namespace BotTrack
