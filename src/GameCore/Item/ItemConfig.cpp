/*
 * Passes a configuration row's fields to the engine's field visitor, each under a string key equal
 * to its member name.
 */
#include "GameCore/Item/ItemConfig.h"

#include "engine/ui/Sprite.h"

namespace GameCore::Item {

void ItemConfig::Fields(Engine::FieldVisitor& f) {
    f("devDescription", devDescription);
    f("_typeId", _typeId);
    f("_localizeName", _localizeName);
    f("_icon", _icon);
    f("_iconSelected", _iconSelected);
    f("_itemAbilities", _itemAbilities);
    f("_transformHand", _transformHand);
}

}  // namespace GameCore::Item
