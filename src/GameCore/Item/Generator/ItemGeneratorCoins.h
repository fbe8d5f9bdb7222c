#pragma once
// Spreads the difficulty's coins in equal stacks over a random share of the coin points.
#include <string>
#include <vector>

#include "GameCore/Item/Generator/IItemGenerator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

namespace Engine {
class Text;
}

namespace GameCore::Item {

class ItemGenerator;

class ItemGeneratorCoins : public Engine::Behaviour, public IItemGenerator {
public:
    void GenerateItem() override;
    // total distinct numbers from 0 to max − 1 in the order first drawn; std::out_of_range when
    // total exceeds max.
    static std::vector<int> genRands(int total, int max);

    void Fields(Engine::FieldVisitor& f) override;

    Engine::Vector2Int minMaxCoinInPack{5, 25};
    float percent = 0;
    Engine::Ref<Engine::Text> debugText;

private:
    ItemGenerator* MainGenerator();
    Engine::Ref<ItemGenerator> _mainGenerator;
};

}  // namespace GameCore::Item
