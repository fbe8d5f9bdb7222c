#include "GameCore/Item/Hide/CollectableItemHide.h"

#include <stdexcept>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Item/Collectable/CollectableItem.h"
#include "GameCore/Item/Hide/HideLayers.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(CollectableItemHide, "GameCore.Item.CollectableItemHide").Base("Engine.Behaviour");

BoolCellContainer* CollectableItemHide::ObservedCell() const {
    if (!_observedCell) throw std::out_of_range("CollectableItemHide: no observed cell");
    return _observedCell.get();
}

void CollectableItemHide::set_ObservedCell(BoolCellContainer* cell) {
    if (!cell) throw std::out_of_range("CollectableItemHide: no observed cell");
    _observedCell.Reset(cell);
}

void CollectableItemHide::Init(BoolCellContainer* observedCell, bool targetValue, Engine::Transform* parent) {
    int interactive = Engine::LayerMask::NameToLayer("InteractiveObject");
    _objColliders.clear();
    for (auto* c : gameObject()->GetComponentsInChildren<Engine::Collider>(false))
        if (c->gameObject()->layer() == interactive) {
            c->gameObject()->set_tag("PriorityInteractiveObject");
            _objColliders.emplace_back(c);
        }
    if (auto* pickup = GetComponent<CollectableItem>()) pickup->transform()->SetParent(parent, true);
    TargetValue = targetValue;
    set_ObservedCell(observedCell);
    _disposable.Dispose();
    _disposable = ObservedCell()->Cell.Bind(Tidepool::Callback<bool>(this, &CollectableItemHide::OnCellChanged));
}

void CollectableItemHide::OnCellChanged(bool value) { SetSelectable(_objColliders, value == TargetValue); }

void CollectableItemHide::Disposable() { SetSelectable(_objColliders, true); }

void CollectableItemHide::OnDestroy() { _disposable.Dispose(); }

}  // namespace GameCore::Item
