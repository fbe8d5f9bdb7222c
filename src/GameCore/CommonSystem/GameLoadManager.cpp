#include "GameCore/CommonSystem/GameLoadManager.h"

#include "GameCore/Tools/Log.h"
#include "engine/core/Runtime.h"

namespace GameCore {

void GameLoadManager::EnsureInitialized() {
    // Each engine run has its own scene-unload signal; a new run starts with an empty barrier.
    bool subscribed = !unloadSubscription.expired();
    if (!subscribed) {
        if (Engine::Runtime* rt = Engine::Runtime::Current()) {
            auto token = std::make_shared<int>(0);
            unloadSubscription = token;
            rt->sceneUnloaded.Add([token](Engine::Scene*) {
                Log::Write("GameLoadManager Reset");
                Reset();
            });
            elemStatus.reset();
        }
    }
    if (elemStatus) return;
    elemStatus = std::make_unique<std::map<GameElements, bool>>();
    loadEvents.clear();
    loadEvents.reserve(2);
    Reset();
}

void GameLoadManager::Reset() {
    if (elemStatus) elemStatus->clear();
    loadEvents.clear();
}

void GameLoadManager::MarkLoaded(GameElements element) {
    EnsureInitialized();
    (*elemStatus)[element] = true;
    CheckEvents();
    Log::Write("MarkLoaded : {0}", static_cast<int>(element));
}

void GameLoadManager::RegisterEvent(Action<> onLoaded, const std::vector<GameElements>& elements) {
    EnsureInitialized();
    if (!onLoaded || elements.empty()) return;
    LoadEventParams entry{elements, std::move(onLoaded)};
    if (IsReady(entry)) {
        entry.OnLoaded();
        return;
    }
    loadEvents.push_back(std::move(entry));
}

bool GameLoadManager::IsReady(const LoadEventParams& entry) {
    if (!elemStatus) return false;
    for (GameElements e : entry.elements) {
        auto it = elemStatus->find(e);
        if (it == elemStatus->end() || !it->second) return false;
    }
    return true;
}

void GameLoadManager::CheckEvents() {
    // Last registered first. An action may mark or register in turn (a nested walk then runs
    // what became ready), so the walk goes by index against the list as it is now, and an entry
    // leaves the list before its action runs: nothing runs twice.
    int i = static_cast<int>(loadEvents.size()) - 1;
    while (i >= 0) {
        if (i >= static_cast<int>(loadEvents.size())) {
            i = static_cast<int>(loadEvents.size()) - 1;
            continue;
        }
        if (IsReady(loadEvents[static_cast<size_t>(i)])) {
            Action<> action = std::move(loadEvents[static_cast<size_t>(i)].OnLoaded);
            loadEvents.erase(loadEvents.begin() + i);
            if (action) action();
        }
        --i;
    }
}

}  // namespace GameCore
