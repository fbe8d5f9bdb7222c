#pragma once
// The base of the states that carry the bot over an off-mesh link (ladder, duct, jumps): holds
// the link being crossed and the state it interrupted.
#include <utility>

#include "GameCore/Bot/FSM/IState.h"
#include "engine/math/Vector3.h"

namespace Engine {
class NavMeshLink;
}

namespace FMS {

class LinkState : public IState {
public:
    StatePtr brokenState;
    uint8_t dangerIndex = 0;
    Character::Bot* bot = nullptr;
    Engine::Vector3 brokenDestination{0, 0, 0};
    Engine::NavMeshLink* linkData = nullptr;

    uint8_t DangerIndex() const override { return dangerIndex; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}

protected:
    LinkState(Engine::NavMeshLink* link, StatePtr broken) { SaveData(link, std::move(broken)); }
    // Keeps the link, the interrupted state and its danger.
    void SaveData(Engine::NavMeshLink* link, StatePtr broken) {
        linkData = link;
        brokenState = std::move(broken);
        dangerIndex = brokenState ? brokenState->DangerIndex() : 0;
    }
};

}  // namespace FMS
