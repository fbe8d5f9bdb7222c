#pragma once
// A state of the bot's state stack. The state on top runs once per frame; states are created
// anew for each use and shared by the stack, the previous-state slot and pending reactions.
#include <cstdint>
#include <memory>
#include <string>

#include "GameCore/Bot/FSM/StateEnum.h"
#include "engine/core/TypeRegistry.h"

namespace Character {
class Bot;
}

namespace FMS {

class IState {
public:
    virtual ~IState() = default;
    // How dangerous the bot is for the player in this state (chase music, game speed).
    virtual uint8_t DangerIndex() const = 0;
    virtual StateEnum State() const = 0;
    virtual void Enter(Character::Bot* bot) = 0;
    virtual void Execute(Character::Bot* bot) = 0;
    virtual void Exit(Character::Bot* bot) = 0;
};

using StatePtr = std::shared_ptr<IState>;

// States that authored clips create by name ("FMS.Patrol"); none for an unknown name.
inline StatePtr CreateState(const std::string& qualifiedName) {
    return StatePtr(Engine::ClassFactory<IState>::Create(qualifiedName));
}

// Registers a state class with parameterless construction under its qualified name.
template <class T>
bool RegisterState(const std::string& qualifiedName) {
    Engine::ClassFactory<IState>::Register(qualifiedName, [] { return std::unique_ptr<IState>(std::make_unique<T>()); });
    return true;
}

}  // namespace FMS
