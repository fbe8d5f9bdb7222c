/*
 * Spends one group of bodies per call of Action. The first iteration that still holds its items is
 * pushed and then reset, so the groups go in list order.
 */
#include "GameCore/InteractiveObject/CollisionActionDropOthers.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(CollisionActionDropOthers, "GameCore.InteractiveObject.CollisionActionDropOthers").Base("Engine.Behaviour");

void CollisionActionDropOthers::DropIteration::Fields(Engine::FieldVisitor& f) {
    // A spent group has no vector to hand to the visitor, so an empty one is made first.
    if (!items) items.emplace();
    f("items", *items);
}

void CollisionActionDropOthers::Fields(Engine::FieldVisitor& f) {
    f("iterations", iterations);
    f("CanClickOnObj", canClick);
}

void CollisionActionDropOthers::Action(Engine::GameObject*) {
    for (auto& iteration : iterations) {
        if (!iteration.items) continue;
        for (auto& body : *iteration.items)
            if (body) body->AddForce(body->transform()->forward() * (kBaseForce + static_cast<float>(Engine::Random::Range(0, 10))));
        // An empty group is spent here too, and so uses up one tap.
        iteration.items.reset();
        return;
    }
}

}  // namespace GameCore::InteractiveObject
