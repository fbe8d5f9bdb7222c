/*
 * Maps each kind of match ending to the one onFinishGame event, so listeners learn only whether
 * the match was won, not how it was lost.
 */
#include "GameCore/Events/GameEventManager.h"

#include <stdexcept>

#include "Statistic/Statistic.h"

namespace GameCore {

void GameEventManager::InvokeEvent(GameEventType type) {
    switch (type) {
        case GameEventType::onPlayerWin:
            onFinishGame.Invoke(true);
            return;
        case GameEventType::onPlayerCaught:
        case GameEventType::onPlayerBurned:
            onFinishGame.Invoke(false);
            return;
        case GameEventType::onPlayerExit:
            Analytics::Statistic::Send("af_leave_game");
            onFinishGame.Invoke(false);
            return;
        default:
            // None also lands here, so callers must filter it out first.
            throw std::invalid_argument("type");
    }
}

}  // namespace GameCore
