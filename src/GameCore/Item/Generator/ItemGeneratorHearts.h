#pragma once
// Places one heart at a random free heart point, with the difficulty's chance.
#include "GameCore/Item/Generator/IItemGenerator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

class ItemGenerator;

class ItemGeneratorHearts : public Engine::Behaviour, public IItemGenerator {
public:
    void GenerateItem() override;

private:
    Engine::Ref<ItemGenerator> _mainGenerator;
};

}  // namespace GameCore::Item
