#pragma once
// The persistent application object of the loading scene. Its object also carries the player
// profile, the quest tracker and the shop; later scenes reach them through Inst. A copy brought
// by a later load of the loading scene removes itself.
#include <memory>

#include "Data/BuffsConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace Amble {
class Player;
}

namespace GameCore {

class GameReference : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The cached instance; when none lives, the component of the object named "GameReference".
    static GameReference* Inst();
    // The match's first-person player (GameManager::Instance()->Player); none outside a match.
    Amble::Player* Player() const;

    void Awake() override;
    void Fields(Engine::FieldVisitor& f) override;

    // Authored reference to the audio service; not read by code.
    Engine::Ref<Engine::Behaviour> audioManager;
    // The buff catalogue, read through Inst.
    std::shared_ptr<Data::BuffsConfig> buffsConfig;

private:
    static inline Engine::Ref<GameReference> _inst;
};

}  // namespace GameCore
