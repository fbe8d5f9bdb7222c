#include "Statistic/Statistic.h"

namespace GameCore::Analytics {

// Stand-ins: the attribution sender arrives with the online services.
void Statistic::Send(const std::string&, const Parameters&) {}
void Statistic::SendUnique(const std::string&, const Parameters&) {}
void Statistic::SendMarketing(const std::string&, const Parameters&) {}
void Statistic::SendUniqueMarketing(const std::string&, const Parameters&) {}
void Statistic::SendAchivedLevel(DifficultyType) {}
void Statistic::SendWithDifficulty(const std::string&) {}

}  // namespace GameCore::Analytics
