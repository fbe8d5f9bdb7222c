#pragma once
// A shelf that opens and closes other shelves with it; it applies its cell's value at start.
#include <vector>

#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelf.h"

namespace GameCore::InteractiveObject {

class WardrobeShelfDelegator : public WardrobeShelf {
public:
    std::vector<Engine::Ref<WardrobeShelf>> delegetsObject;

    void PlayAnim(bool isActive) override;
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
};

}  // namespace GameCore::InteractiveObject
