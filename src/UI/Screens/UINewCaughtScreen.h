#pragma once
// The caught screen of the state PlayerCaught: when the state opens it counts 3 s and respawns
// the player (GameManager::RespawnPlayer). It watches the state the screen manager last opened.
#include <memory>

#include "GameCore/Tools/Timer.h"
#include "UI/Core/ScreenStateEnum.h"
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Text;
}

namespace GameCore::UI {

class UINewCaughtScreen : public Core::UISimpleElement {
public:
    static constexpr float kRespawnSeconds = 3.0f;

    void InitializeTimer();
    void TimeIsOver();
    // The set-up each time the screen is shown; the tutorial's variant replaces it.
    void OnEnable() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Text> respawnText;
    std::shared_ptr<Timer> timer;

private:
    ScreenStateEnum seenState_ = ScreenStateEnum::None;
    bool counting_ = false;
};

}  // namespace GameCore::UI
