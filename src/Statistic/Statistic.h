#pragma once
// Marketing analytics. Until the analytics senders exist nothing is sent or stored.
#include <map>
#include <string>

#include "GameCore/Difficulty/DifficultyType.h"

namespace GameCore::Analytics {

class Statistic {
public:
    Statistic() = delete;

    using Parameters = std::map<std::string, std::string>;

    // Dropped: nothing is sent or stored.
    static void Send(const std::string& eventName, const Parameters& parameters = {});
    static void SendUnique(const std::string& eventName, const Parameters& parameters = {});
    static void SendMarketing(const std::string& eventName, const Parameters& parameters = {});
    static void SendUniqueMarketing(const std::string& eventName, const Parameters& parameters = {});
    static void SendAchivedLevel(DifficultyType difficulty);
    static void SendWithDifficulty(const std::string& format);
};

}  // namespace GameCore::Analytics
