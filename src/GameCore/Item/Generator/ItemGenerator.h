#pragma once
// Fills the house at the match's start: the difficulty's required items at random spawn points
// (kinds with fewer copies first), then the coin and heart generators beside it, in component
// order. Also creates a registered item at a given pose for any caller.
#include <vector>

#include "GameCore/Item/Generator/IItemGenerator.h"
#include "GameCore/Item/Generator/IItemTagCreating.h"
#include "GameCore/Item/Generator/NecessaryItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace GameCore::Item {

class StartUp;

class ItemGenerator : public Engine::Behaviour, public IItemGenerator {
public:
    // Places the required items; an error when a kind finds no free point.
    void GenerateItem() override;
    // A registered item of the kind at the target's world pose, under ItemsParent.
    ItemTag* GenerateItem(ItemType kind, Engine::Transform* target);

    Engine::Transform* ItemsParent() const;
    // The spawn points still free.
    std::vector<IItemTagCreating*>& CreatingPoints() { return creatingPoints; }
    const std::vector<NecessaryItem>& ItemTypes() const { return _itemTypes; }

    void Start() override;

private:
    ItemTag* CreateRegistered(ItemType kind);
    void Place(ItemType kind, IItemTagCreating* point);

    std::vector<NecessaryItem> _itemTypes;
    std::vector<IItemTagCreating*> creatingPoints;
    Engine::Ref<Engine::GameObject> itemsParent_;
    Engine::Ref<StartUp> _startUp;
};

}  // namespace GameCore::Item
