#pragma once
// The match scene's tutorial component, as the rest of the match sees it: the item generation
// record that replaces the difficulty's while the game tutorial runs, and the lesson's start pose
// of the player. It does not take the match over from the match controller.
#include "Data/ItemGeneratorConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace Amble {
class Player;
}

namespace Tutorial {

class TutorialGameManager : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The first-person player of the lesson.
    Engine::Ref<Amble::Player> Player;
    // Set in the scene: the lesson's item generation, published when the lesson is set up.
    GameCore::Data::ItemGeneratorConfig itemGeneratorConfig;

    // The class-wide record the item, coin and heart generators read while the tutorial runs.
    static const GameCore::Data::ItemGeneratorConfig& ItemGeneratorConfig() { return itemGeneratorConfig_; }
    static void set_ItemGeneratorConfig(const GameCore::Data::ItemGeneratorConfig& value) {
        itemGeneratorConfig_ = value;
    }

    // The lesson's start: the player faces along his body's yaw with a level view, out of a
    // latched crouch.
    void StartGame();

    void Fields(Engine::FieldVisitor& f) override;

private:
    static inline GameCore::Data::ItemGeneratorConfig itemGeneratorConfig_;
};

}  // namespace Tutorial
