#pragma once
// Lures the bot to a point (the player when none is set) a while after a container takes the
// expected value; never on the Ghost difficulty.
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore {

class BoolCellContainer;

class MonoAttention : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChanged(bool value);
    Engine::Routine Lure();

    bool _expectedValue = true;
    Engine::Ref<BoolCellContainer> _boolCellContainer;
    float _delay = 0;
    Engine::Ref<Engine::Transform> _attentionTransform;
    bool _isLoud = false;
    bool _isOneApplication = false;
    Tidepool::Disposable _listener;
};

}  // namespace GameCore
