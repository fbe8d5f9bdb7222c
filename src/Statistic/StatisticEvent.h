#pragma once
// A marketing event held for later sending: its name and its text parameters.
#include <map>
#include <string>

namespace GameCore::Analytics {

struct StatisticEvent {
    std::string Name;
    std::map<std::string, std::string> Values;
};

}  // namespace GameCore::Analytics
