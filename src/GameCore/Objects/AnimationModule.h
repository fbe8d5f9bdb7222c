#pragma once
// Plays tweens and animations from a bool cell: when the cell holds the expected value the
// tweens play and the state machines play their forward states; otherwise the tweens rewind
// and the state machines play their rewind states.
#include <vector>

#include "GameCore/CellConteiner/BoolConditionCont.h"
#include "GameCore/Objects/AnimController.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class TweenAnimation;
}

namespace GameCore {

class AnimationModule : public Engine::Behaviour {
public:
    BoolConditionCont _observable;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _tweens;
    std::vector<AnimController> _animators;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore
