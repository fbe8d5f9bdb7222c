#pragma once
// A trigger volume over a creaky floor: while a player stands in it, every physics step is
// announced through the class-wide OnSomeoneInArea.
#include <map>
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {
class Player;
}
namespace Engine {
class Collider;
}

namespace GameCore {

class CrunchTriggerArea : public Engine::Behaviour {
public:
    using OnSomeoneInAreaAction = Action<Amble::Player*, CrunchTriggerArea*>;
    static inline GameEvent<Amble::Player*, CrunchTriggerArea*> OnSomeoneInArea;

    // Also creak on every step distance.
    bool playSoundAlways = false;
    // Floor checks with their chances and lures run in this area.
    bool triggerEnemy = true;
    std::string soundTagCrit;
    std::string soundTag;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    std::map<Engine::Collider*, Engine::Ref<Amble::Player>> playersList;
};

}  // namespace GameCore
