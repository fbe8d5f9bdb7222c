#include "Statistic/GameMetrics.h"

#include "GameCore/User/SaveManager.h"

namespace GameCore::Analytics {

bool GameMetrics::IsFirstSession() { return SaveManager::GetInt("firstSession", -1) == 1; }

// Stand-ins: the product-analytics sender arrives with the online services.
void GameMetrics::SendGameStart() {}
void GameMetrics::SendGameResult(bool) {}
void GameMetrics::SendGameItem(const std::string&, const std::string&) {}

}  // namespace GameCore::Analytics
