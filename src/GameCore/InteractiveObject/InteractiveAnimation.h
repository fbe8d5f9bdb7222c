#pragma once
// Plays an animation state and a sound when a cell changes to a value; its animator stays off
// until then.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace GameCore::InteractiveObject {

class InteractiveAnimation : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _observable;
    bool _requareValue = true;
    std::string _animId;
    Engine::Ref<Engine::Animator> _animator;
    std::string soundId = "woodCrack";

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
