/*
 * Lays out the tap handler's authored data beside its single piece of run-time state, the listener
 * handle. The InteractiveBehaviour overrides expose _canClick to callers, while _isActive carries
 * the state the handler flips and listens to.
 */
#pragma once
// A tap flips a cell; every change of the cell plays the handler's animations and sounds.
#include <string>
#include <vector>

#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace GameCore::InteractiveObject {

class OnClickHandler : public InteractiveBehaviour {
public:
    struct AnimSettings {
        Engine::Ref<Engine::Animator> Animator;
        std::string TargetAnimName;
        void Fields(Engine::FieldVisitor& f);
    };

    Engine::Ref<BoolCellContainer> _canClick;
    Engine::Ref<BoolCellContainer> _isActive;
    std::vector<AnimSettings> _animSettings;
    std::vector<PlaySettings> _soundPlaySettings;

    // Null when no container is set, so a caller has to test the result.
    BoolCellContainer* CanClickOnObj() const override { return _canClick.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChanged(bool value);
    // Holds the listener from Start to OnDestroy; it keeps its default state when _isActive is
    // missing.
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
