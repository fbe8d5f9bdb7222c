/*
 * Keeps one static list that areas join and leave, and runs a press over those holding the player.
 */
#include "GameCore/ItemSystemControllers/ResponseAreaController.h"

#include <algorithm>

#include "GameCore/ItemSystemControllers/ResponseArea.h"

namespace GameCore::ItemSystemControllers {

std::vector<Engine::Ref<ResponseArea>>& ResponseAreaController::Areas() {
    static std::vector<Engine::Ref<ResponseArea>> areas;  // the scene's enabled areas
    return areas;
}

void ResponseAreaController::Register(ResponseArea* area) {
    auto& areas = Areas();
    std::erase_if(areas, [](const Engine::Ref<ResponseArea>& a) { return !a; });
    for (auto& a : areas)
        if (a.get() == area) return;
    areas.emplace_back(area);
}

void ResponseAreaController::UnRegister(ResponseArea* area) {
    std::erase_if(Areas(), [area](const Engine::Ref<ResponseArea>& a) { return !a || a.get() == area; });
}

ResponseArea* ResponseAreaController::Action() {
    // Works on a copy because a one-use area erases itself from the list inside Action. With A, B
    // and C listed, the player in A and C, and A one-use, A and C act, C is returned, and B and C
    // remain listed.
    auto snapshot = Areas();
    ResponseArea* last = nullptr;
    for (auto& a : snapshot)
        if (a && a->PlayerInside) {
            a->Action();
            last = a.get();
        }
    return last;
}

}  // namespace GameCore::ItemSystemControllers
