#pragma once
// Temporary start of a match from the main menu: the named button (Return by default) plays the
// Start cut-scene and loads the match scene through the scene changer when it ends; without a
// cut-scene player it loads at once. Later presses are ignored.
#include <string>

#include "engine/core/Component.h"

namespace GameCore {

class MenuStartKey : public Engine::Behaviour {
public:
    std::string button = "Submit";

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;

private:
    static void LoadGame();
    bool started_ = false;
};

}  // namespace GameCore
