#pragma once
// What a tap acts on. The click-state container of the contract is added with the bool cell
// containers; what exists now is what lures of the bot and taps need.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameCore::InteractiveObject {

class IInteractiveObject {
public:
    virtual ~IInteractiveObject() = default;
    // The object's node in the scene (its position is what a lure aims at).
    virtual Engine::Transform* transform() const = 0;
    // The scene object's name (for log texts).
    virtual const std::string& name() const = 0;
    // Performs the object's action; initiator is none for the player, the bot's object for the bot.
    virtual void Action(Engine::GameObject* initiator) = 0;
};

}  // namespace GameCore::InteractiveObject
