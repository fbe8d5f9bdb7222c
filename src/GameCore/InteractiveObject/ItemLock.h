#pragma once
// Holds an item in place, out of the crosshair's reach, until _IsActive turns true; then the
// item is an ordinary pickable item under physics. A tap on the lock shows its message.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Item/ItemType.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Collider;
}

namespace GameCore::Item {
class ItemTag;
}

namespace GameCore::InteractiveObject {
class VisualInteraction;
}

class ItemLock : public GameCore::InteractiveObject::InteractiveBehaviour {
public:
    bool _isKinematic = false;
    Engine::Ref<GameCore::Item::ItemTag> _itemTag;
    Engine::Ref<GameCore::BoolCellContainer> _canClick;
    Engine::Ref<GameCore::BoolCellContainer> _IsActive;
    std::string _errorMessage;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Ref<GameCore::InteractiveObject::VisualInteraction> _visualInteraction;
    Engine::Ref<Engine::Transform> _itemTransform;
    GameCore::Item::ItemType _itemType{};

    GameCore::BoolCellContainer* CanClickOnObj() const override { return _canClick.get(); }
    void set_CanClickOnObj(GameCore::BoolCellContainer* cell) override { _canClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Prepare();
    void OnActive(bool value);
    void SetItemLayer(const char* layer);
    void SetLockColliders(bool enabled);
    Tidepool::Disposable binding_;
};
