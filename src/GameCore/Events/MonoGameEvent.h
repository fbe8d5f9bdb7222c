#pragma once
// Turns a bool cell of the scene (a door reached, a car started) into a match ending, a named
// world event, or both: when the cell holds _targetValue (also at once at its start) it raises
// _type through GameEventManager::InvokeEvent unless it is None, then OnCellChanged(_eventKey)
// unless the key is empty. The only source of the escaped ending.
#include <string>

#include "GameCore/Events/GameEventManager.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class BoolCellContainer;

class MonoGameEvent : public Engine::Behaviour {
public:
    GameEventManager::GameEventType _type = GameEventManager::GameEventType::None;
    std::string _eventKey;
    Engine::Ref<BoolCellContainer> _cell;
    bool _targetValue = true;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;

private:
    void OnCell(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore
