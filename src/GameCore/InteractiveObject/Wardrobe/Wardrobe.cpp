/*
 * Each Action compares every shelf's index with currentOpenWardrobe, passes the result to
 * set_IsOpen, and then advances the index for the next call.
 */
#include "GameCore/InteractiveObject/Wardrobe/Wardrobe.h"

#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelf.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(Wardrobe, "GameCore.InteractiveObject.Wardrobe").Base("Engine.Behaviour");

void Wardrobe::Fields(Engine::FieldVisitor& f) {
    f("_canClickOnObj", _canClickOnObj);
    f("wardrobeShelves", wardrobeShelves);
    f("currentOpenWardrobe", currentOpenWardrobe);
}

void Wardrobe::Action(Engine::GameObject*) {
    int count = static_cast<int>(wardrobeShelves.size());
    for (int i = 0; i < count; ++i)
        if (WardrobeShelf* shelf = wardrobeShelves[static_cast<size_t>(i)].get()) shelf->set_IsOpen(i == currentOpenWardrobe);
    // The index takes count + 1 values: with 3 shelves it runs 0, 1, 2, 3, 0, and at 3 the loop
    // matches no shelf. With no shelves it stays 0.
    currentOpenWardrobe = currentOpenWardrobe + 1 > count ? 0 : currentOpenWardrobe + 1;
    OnOpenWardrobe.Invoke(currentOpenWardrobe);
}

}  // namespace GameCore::InteractiveObject
