/*
 * Turns a model item placed in the scene into a recipe, its type and pose, and destroys the model.
 * When the cell becomes true, the item generator creates an item from that recipe and the cell is
 * set back to false.
 */
#include "GameCore/Item/Generator/GenerateItemOnRequire.h"

#include <stdexcept>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Item/Generator/ItemGenerator.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(GenerateItemOnRequire, "GameCore.Item.GenerateItemOnRequire").Base("Engine.Behaviour");

void GenerateItemOnRequire::Fields(Engine::FieldVisitor& f) {
    f("_isActive", _isActive);
    f("_itemTag", _itemTag);
    f("_multipleСreation", _multipleСreation);
}

void GenerateItemOnRequire::Awake() {
    if (!_itemTag) throw std::out_of_range("GenerateItemOnRequire: no model item");
    if (!_isActive) throw std::out_of_range("GenerateItemOnRequire: no cell");
    // The pose and type must be taken before the model is destroyed below.
    Engine::Transform* target = ItemTag::GetCloneItemTransform(_itemTag.get());
    target->SetParent(transform(), true);
    _targetTransform.Reset(target);
    _targetType = _itemTag->ItemType();
    Engine::Object::Destroy(_itemTag->gameObject());
    binding_ = _isActive->Cell.Bind(Tidepool::Callback<bool>(this, &GenerateItemOnRequire::OnActiveChanged));
    // Set after Bind on purpose: Bind reports the cell's present value at once, and with the flag
    // still false a cell that is already true creates nothing.
    _canCreation = true;
}

void GenerateItemOnRequire::OnDestroy() { binding_.Dispose(); }

void GenerateItemOnRequire::OnActiveChanged(bool value) {
    if (!value || !_canCreation) return;
    StartUp* root = StartUp::Instance();
    if (!root || !root->ItemGenerator()) throw std::out_of_range("GenerateItemOnRequire: no item generator");
    root->ItemGenerator()->GenerateItem(_targetType, _targetTransform.get());
    if (!_multipleСreation) {
        _canCreation = false;
        gameObject()->SetActive(false);
    }
    // Resetting the cell lets the next true count as a change. The callback this causes has value
    // false and returns at the first check.
    _isActive->SetValue(false);
}

}  // namespace GameCore::Item
