/*
 * Rolls for a heart and, on success, spawns one at a random point that accepts hearts. The chance
 * comes from the current difficulty once all tutorials are finished, else from the tutorial
 * config. The chosen point is then taken out of the ItemGenerator's own list.
 */
#include "GameCore/Item/Generator/ItemGeneratorHearts.h"

#include <algorithm>
#include <stdexcept>

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Item/Collectable/CollectableItem.h"
#include "GameCore/Item/Generator/CollectablePlacement.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/ItemCreator.h"
#include "GameCore/Tools/Dice.h"
#include "GameCore/Tools/Log.h"
#include "GameCore/User/SaveManager.h"
#include "Tutorial/TutorialGameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemGeneratorHearts, "GameCore.Item.ItemGeneratorHearts").Base("Engine.Behaviour");

void ItemGeneratorHearts::GenerateItem() {
    if (!_mainGenerator) _mainGenerator.Reset(GetComponent<ItemGenerator>());
    if (!_mainGenerator) throw std::out_of_range("ItemGeneratorHearts: no item generator beside it");
    int chance = 0;
    if (SaveManager::IsFinishAllTutorial()) {
        DifficultyController* difficulty = DifficultyController::Instance();
        DifficultyData* data = difficulty ? difficulty->GetCurrentDifficultyData() : nullptr;
        if (!data) throw std::out_of_range("ItemGeneratorHearts: no current difficulty");
        chance = data->ItemGeneratorConfig.HeartsSpawnChance;
    } else {
        chance = Tutorial::TutorialGameManager::ItemGeneratorConfig().HeartsSpawnChance;
    }
    // Rolled before the points are looked at, so a level without heart points throws only when a
    // heart is really due.
    if (!Dice::ThrowBool(chance, 100)) return;
    // Must stay a reference: the erase below has to reach the generator's list, not a copy of it.
    auto& points = _mainGenerator->CreatingPoints();
    std::vector<IItemTagCreating*> free;
    for (auto* p : points)
        if (p->IsContains(ItemType::Heart)) free.push_back(p);
    if (free.empty()) {
        Log::Write("нехватило спавн точек для сердец");
        throw std::out_of_range("ItemGeneratorHearts: no heart point");
    }
    IItemTagCreating* point = free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    // Whoever reads the list afterwards no longer finds this point. The find cannot miss, since
    // point was picked from this same list and nothing has changed it in between.
    points.erase(std::find(points.begin(), points.end(), point));
    auto* heart = ItemCreator::CreateItem<CollectableItem>(ItemType::Heart, TemplateType::Scene);
    heart->count = 1;
    PlaceCollectable(heart, point, _mainGenerator->ItemsParent());
}

}  // namespace GameCore::Item
