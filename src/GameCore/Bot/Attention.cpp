/*
 * Describes where the bot's attention is drawn, by a fixed point or by an object. The constructors
 * log the lure, and TargetPosition works out the place anew on each call, so a moving object is
 * followed.
 */
#include "GameCore/Bot/Attention.h"

#include "GameCore/InteractiveObject/IInteractionAnimated.h"
#include "GameCore/Tools/Log.h"

namespace GameCore {

Attention::Attention(const Engine::Vector3& position) : targetPosition(position) {
    Log::Write("ВНИМАНИЕ БОТА НА ПОЗИЦИИ {0}", TargetPosition());
}

// A null target is logged as an error but the lure still exists, with its position left at (0, 0,
// 0).
Attention::Attention(InteractiveObject::IInteractiveObject* interactiveTarget) : InteractiveTarget(interactiveTarget) {
    if (auto* target = InteractiveTarget.get())
        Log::Write("ВНИМАНИЕ БОТА НА ИНТЕРАКТИВНОМ ОБЪЕКТЕ {0}", target->name());
    else
        Log::Error("У бота некорректно задана интерактивная точка внимания");
}

Engine::Vector3 Attention::TargetPosition() const {
    auto* target = InteractiveTarget.get();
    if (!target) return targetPosition;
    // The cast finds out whether the object also offers animation settings; without them, or
    // without an EnterPoint, the object's own transform is used.
    if (auto* animated = dynamic_cast<InteractiveObject::IInteractionAnimated*>(target))
        if (auto* enter = animated->AnimStngs().EnterPoint.get()) return enter->position();
    if (auto* t = target->transform()) return t->position();
    return targetPosition;
}

}  // namespace GameCore
