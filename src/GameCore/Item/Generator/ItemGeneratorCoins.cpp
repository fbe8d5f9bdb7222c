/*
 * Splits the level's coin total over spawn points that accept coins. GenerateItem filters the
 * points of the ItemGenerator beside it, takes the total and the share of points from the current
 * difficulty, or just the total from the tutorial config, and lets genRands pick the points to
 * fill. A missing generator, difficulty or point ends in std::out_of_range.
 */
#include "GameCore/Item/Generator/ItemGeneratorCoins.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Item/Collectable/CollectableItem_Coins.h"
#include "GameCore/Item/Generator/CollectablePlacement.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/ItemCreator.h"
#include "GameCore/User/SaveManager.h"
#include "Tutorial/TutorialGameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemGeneratorCoins, "GameCore.Item.ItemGeneratorCoins").Base("Engine.Behaviour");

void ItemGeneratorCoins::Fields(Engine::FieldVisitor& f) {
    f("minMaxCoinInPack", minMaxCoinInPack);
    f("debugText", debugText);
}

ItemGenerator* ItemGeneratorCoins::MainGenerator() {
    if (!_mainGenerator) _mainGenerator.Reset(GetComponent<ItemGenerator>());
    if (!_mainGenerator) throw std::out_of_range("ItemGeneratorCoins: no item generator beside it");
    return _mainGenerator.get();
}

std::vector<int> ItemGeneratorCoins::genRands(int total, int max) {
    // Without this check the loop could never end: it redraws duplicates until it has total
    // distinct values, and only max of them exist.
    if (total > max) throw std::out_of_range("genRands: more draws than numbers");
    std::vector<int> out;
    while (static_cast<int>(out.size()) < total) {
        int r = Engine::Random::Range(0, max);
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    return out;
}

void ItemGeneratorCoins::GenerateItem() {
    ItemGenerator* main = MainGenerator();
    std::vector<IItemTagCreating*> points;
    for (auto* p : main->CreatingPoints())
        if (p->IsContains(ItemType::Coin)) points.push_back(p);
    int amount = 0;
    std::vector<IItemTagCreating*> selected;
    if (SaveManager::IsFinishGameTutorial()) {
        DifficultyController* difficulty = DifficultyController::Instance();
        DifficultyData* data = difficulty ? difficulty->GetCurrentDifficultyData() : nullptr;
        if (!data) throw std::out_of_range("ItemGeneratorCoins: no current difficulty");
        amount = data->ItemGeneratorConfig.CoinsAtlevel();
        percent = data->ItemGeneratorConfig.OccupiedBoxes;
        // Rounded down: 7 points at 0.5 give 3, while 1 point at 0.5 gives 0 and ends in the throw
        // below. A share above 1 can ask for more points than there are, which genRands refuses.
        int n = static_cast<int>(static_cast<float>(points.size()) * percent);
        for (int i : genRands(n, static_cast<int>(points.size()))) selected.push_back(points[static_cast<size_t>(i)]);
    } else {
        amount = Tutorial::TutorialGameManager::ItemGeneratorConfig().CoinsAtlevel();
        selected = points;
    }
    int k = static_cast<int>(selected.size());
    if (k == 0) throw std::out_of_range("ItemGeneratorCoins: no coin point selected");
    // Rounded up so that k stacks can hold the whole amount: 10 coins on 4 points give (10 + 3) /
    // 4 = 3, placed as 3, 3, 3 and 1.
    int stack = (amount + k - 1) / k;
    int left = amount;
    for (IItemTagCreating* point : selected) {
        // Rounding up can use up the coins early: 5 coins on 4 points make stacks of 2, 2 and 1,
        // and the fourth point gets none.
        if (left <= 0) break;
        int coins = left <= stack ? left : stack;
        left -= coins;
        auto* pile = ItemCreator::CreateItem<CollectableItem_Coins>(ItemType::Coin, TemplateType::Scene);
        pile->Set(coins, minMaxCoinInPack);
        PlaceCollectable(pile, point, main->ItemsParent());
    }
    if (debugText)
        debugText->set_text("Всего монет на уровне: " + std::to_string(amount - left) + " \n " +
                            "Всего стаков монет: " + std::to_string(k));
}

}  // namespace GameCore::Item
