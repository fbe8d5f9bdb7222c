/*
 * Holds what is configured for a kind of item: its type, name suffix, icons, abilities and hand
 * pose.
 */
#pragma once
// The configuration row of one item kind.
#include <memory>
#include <string>

#include "GameCore/Item/ItemAbilities.h"
#include "GameCore/Item/ItemType.h"
#include "GameCore/Item/TransformHand.h"
#include "engine/core/Asset.h"

namespace Engine {
class Sprite;
}

namespace GameCore::Item {

class ItemConfig {
public:
    ItemType TypeId() const { return _typeId; }
    // "Items/" followed by the row's name suffix.
    std::string LocalizeName() const { return "Items/" + _localizeName; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
    const std::shared_ptr<Engine::Sprite>& IconSelected() const { return _iconSelected; }
    // The type is written out in full because inside the class ItemAbilities names this method.
    // The reference points into the row and lives no longer than it.
    const ::GameCore::Item::ItemAbilities& ItemAbilities() const { return _itemAbilities; }
    const ::GameCore::Item::TransformHand& TransformHand() const { return _transformHand; }

    void Fields(Engine::FieldVisitor& f);

    std::string devDescription;
    // A row whose type is not set counts as Key_Hall.
    ItemType _typeId = ItemType::Key_Hall;
    std::string _localizeName;
    std::shared_ptr<Engine::Sprite> _icon;
    std::shared_ptr<Engine::Sprite> _iconSelected;
    ::GameCore::Item::ItemAbilities _itemAbilities;
    ::GameCore::Item::TransformHand _transformHand;
};

}  // namespace GameCore::Item
