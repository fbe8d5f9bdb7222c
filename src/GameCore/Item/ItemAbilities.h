#pragma once
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Item {

// The held-item abilities of a kind; the first set flag in this order picks its action.
class ItemAbilities {
public:
    bool CanLookingItem() const { return _canLookingItem; }
    bool CanThrowItem() const { return _canThrowItem; }
    bool CanLighting() const { return _canLighting; }
    bool IsRemoteController() const { return _isRemoteController; }

    void Fields(Engine::FieldVisitor& f) {
        f("_canLookingItem", _canLookingItem);
        f("_canThrowItem", _canThrowItem);
        f("_canLighting", _canLighting);
        f("_isRemoteController", _isRemoteController);
    }

    bool _canLookingItem = false;
    bool _canThrowItem = false;
    bool _canLighting = false;
    bool _isRemoteController = false;
};

}  // namespace GameCore::Item
