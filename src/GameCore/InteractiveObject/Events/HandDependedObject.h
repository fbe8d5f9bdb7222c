#pragma once
// Shows objects and enables components while the hand holds an item of a kind (the opposite
// lists the other way round); stops following once disabled.
#include <memory>
#include <vector>

#include "GameCore/Item/Item.h"
#include "GameCore/Item/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class HandDependedObject : public Engine::Behaviour {
public:
    Item::ItemType requiredItem{};
    std::vector<Engine::Ref<Engine::GameObject>> _activeObjects;
    std::vector<Engine::Ref<Engine::Behaviour>> _activeComponentns;
    std::vector<Engine::Ref<Engine::GameObject>> _disactiveObjects;
    std::vector<Engine::Ref<Engine::Behaviour>> _disactiveComponentns;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnItemUpdate(std::shared_ptr<Item::Item> previous, std::shared_ptr<Item::Item> next);
    void Apply(bool held);
    void StopListening();
    bool listening_ = false;
};

}  // namespace GameCore::InteractiveObject
