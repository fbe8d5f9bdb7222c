/*
 * Publishes the walking distance from bot to player at a fixed interval, measured along a
 * navigation path. The timer starts at zero on enabling, and PathDistance does the measuring.
 */
#include "GameCore/Bot/BotDistance.h"

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Tools/NavMeshTools.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/navigation/NavMesh.h"

namespace GameCore {

ENGINE_REGISTER(BotDistance, "GameCore.BotDistance").Base("Engine.Behaviour");

void BotDistance::Fields(Engine::FieldVisitor& f) { f("checkInterval", checkInterval); }

void BotDistance::OnEnable() { timer = Timer(0, false); }

// Returns -1 instead of a length when there is no bot, it is far, or there is no player.
float BotDistance::PathDistance() {
    auto* bot = BotStatus::Bot();
    if (!bot || bot->IsFar) return -1;
    auto* gm = GameManager::Instance();
    auto* player = gm ? gm->Player.get() : nullptr;
    if (!player) return -1;
    Engine::NavMeshPath path;
    // The player's position is first moved to its nearest navigation point.
    Engine::NavMesh::CalculatePath(bot->Position(), NavMeshTools::GetNearest(player->transform()->position()),
                                   Engine::NavMesh::AllAreas, path);
    return NavMeshTools::GetLength(path);
}

void BotDistance::Update() {
    timer.Update();
    if (!timer.IsComplete()) return;
    timer.AddSeconds(checkInterval);
    auto* bot = BotStatus::Bot();
    if (!bot) return;
    // A far bot reports -1 even without a player; a near one then raises nothing.
    if (!bot->IsFar) {
        auto* gm = GameManager::Instance();
        if (!gm || !gm->Player) return;
    }
    OnDistanceUpdated.Invoke(PathDistance());
}

}  // namespace GameCore
