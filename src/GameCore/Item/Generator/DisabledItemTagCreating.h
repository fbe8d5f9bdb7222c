#pragma once
// A spawn point whose item exists only while its cell is true.
#include "GameCore/Item/Generator/ItemTagCreating.h"

namespace GameCore::Item {

class DisabledItemTagCreating : public ItemTagCreating {
public:
    void ApplyCustomHandler(ItemTag* tag) override;
};

}  // namespace GameCore::Item
