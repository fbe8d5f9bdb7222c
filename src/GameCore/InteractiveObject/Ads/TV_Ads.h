#pragma once
// The advertisement television: while its active cell holds it counts down its time, then
// swaps its own control for the advertisement button and goes inactive until a finished
// rewarded advertisement sets the cell again.
#include <optional>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Tools/Timer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class TV_Ads : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> isActive;
    Engine::Ref<Engine::GameObject> OrigButton;
    Engine::Ref<Engine::GameObject> AdsButton;
    float time = 60;  // seconds

    void Ads();
    // The running countdown; none while idle.
    const std::optional<Timer>& timer() const { return timer_; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnActive(bool value);

    std::optional<Timer> timer_;
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
