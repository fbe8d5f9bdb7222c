#pragma once
// The readiness barrier of a scene: named elements marked ready by their owners, and actions
// that wait until every element they name is ready. Marks and waiting actions belong to one
// scene: every scene unload clears both.
#include <map>
#include <memory>
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class GameLoadManager {
    friend struct ::GameCore::GameStatics;
public:
    GameLoadManager() = delete;

    enum class GameElements {
        UserData = 0,
        GameManager = 1,
        BotController = 2,
        SkillManager = 3,
        HideAndSeek = 4,
        CrunchController = 5,
        StartUp = 6,
    };

    struct LoadEventParams {
        std::vector<GameElements> elements;
        Action<> OnLoaded;
    };

    // Marks the element ready and runs the waiting actions that became ready.
    static void MarkLoaded(GameElements element);
    // Runs onLoaded at once when every element is already marked, else keeps it waiting.
    // Ignored without an action or without elements.
    static void RegisterEvent(Action<> onLoaded, const std::vector<GameElements>& elements);
    static void Reset();

private:
    static void EnsureInitialized();
    static void CheckEvents();
    static bool IsReady(const LoadEventParams& entry);

    static inline std::unique_ptr<std::map<GameElements, bool>> elemStatus;
    static inline std::vector<LoadEventParams> loadEvents;
    // Lives inside the unload subscription: expired once the runtime that held it is gone.
    static inline std::weak_ptr<int> unloadSubscription;
};

}  // namespace GameCore
