#pragma once
// The caught screen of the state PlayerCaught: it shows which chance the player is on, asks for
// an interstitial advertisement, counts 3 s and respawns the player (GameManager::RespawnPlayer).
// What exists now: the declaration; the behaviour comes with the end-of-life screens.
#include <memory>

#include "GameCore/Tools/Timer.h"
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Text;
}

namespace GameCore::UI {

class UINewCaughtScreen : public Core::UISimpleElement {
public:
    void InitializeTimer();
    void TimeIsOver();
    // The set-up each time the screen is shown; the tutorial's variant replaces it.
    void OnEnable() override;
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Text> respawnText;
    std::shared_ptr<Timer> timer;
};

}  // namespace GameCore::UI
