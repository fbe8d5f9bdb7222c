#pragma once
// What a tap acts on.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::InteractiveObject {

class IInteractiveObject {
public:
    virtual ~IInteractiveObject() = default;
    // The object's clickable state: the selection writes true into its cell every frame while
    // the object is part of the target, false when there is no target. None when the object has
    // none; the selection then leaves it alone.
    virtual BoolCellContainer* CanClickOnObj() const { return nullptr; }
    virtual void set_CanClickOnObj(BoolCellContainer*) {}
    // The object's node in the scene (its position is what a lure aims at).
    virtual Engine::Transform* transform() const = 0;
    // The scene object's name (for log texts).
    virtual const std::string& name() const = 0;
    // Performs the object's action; initiator is none for the player, the bot's object for the bot.
    virtual void Action(Engine::GameObject* initiator) = 0;
};

}  // namespace GameCore::InteractiveObject
