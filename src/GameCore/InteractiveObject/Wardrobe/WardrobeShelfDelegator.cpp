/*
 * Passes its own cell's value on to the listed shelves, whose own cells then drive their motion.
 */
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelfDelegator.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(WardrobeShelfDelegator, "GameCore.InteractiveObject.WardrobeShelfDelegator")
    .Base("GameCore.InteractiveObject.WardrobeShelf");

void WardrobeShelfDelegator::Fields(Engine::FieldVisitor& f) {
    WardrobeShelf::Fields(f);
    f("delegetsObject", delegetsObject);
}

// Binding at once makes the listed shelves take this cell's value at start, even if theirs were
// set differently.
void WardrobeShelfDelegator::Start() { Follow(true); }

void WardrobeShelfDelegator::PlayAnim(bool isActive) {
    for (auto& shelf : delegetsObject)
        if (WardrobeShelf* s = shelf.get()) s->set_IsOpen(isActive);
}

}  // namespace GameCore::InteractiveObject
