#pragma once
// A lure for the bot: a position, or an interactive object it should check.
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace GameCore {

class Attention {
public:
    explicit Attention(const Engine::Vector3& targetPosition);
    explicit Attention(InteractiveObject::IInteractiveObject* interactiveTarget);

    // Optional object the lure points at (reads none once destroyed).
    Engine::Ref<InteractiveObject::IInteractiveObject> InteractiveTarget;
    Engine::Vector3 targetPosition{0, 0, 0};
    // Heard even while the bot stands outside the house.
    bool Loud = false;

    bool IsInteractive() const { return InteractiveTarget.get() != nullptr; }
    // With an object: its approach point when it has one set, else its own position;
    // without: targetPosition.
    Engine::Vector3 TargetPosition() const;
};

}  // namespace GameCore
