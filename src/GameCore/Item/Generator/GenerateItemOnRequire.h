#pragma once
// Hands out a generated item whenever its cell turns true (once, or every time when multiple).
#include "GameCore/Item/ItemType.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

class ItemTag;

class GenerateItemOnRequire : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<BoolCellContainer> _isActive;
    Engine::Ref<ItemTag> _itemTag;
    bool _multipleСreation = false;

private:
    void OnActiveChanged(bool value);

    bool _canCreation = false;
    ItemType _targetType = ItemType::Key_Hall;
    Engine::Ref<Engine::Transform> _targetTransform;
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::Item
