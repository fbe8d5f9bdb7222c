#pragma once

namespace GameCore::Item {

// One generation step run by the item generator at the match's start.
class IItemGenerator {
public:
    virtual ~IItemGenerator() = default;
    virtual void GenerateItem() = 0;
};

}  // namespace GameCore::Item
