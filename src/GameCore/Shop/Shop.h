#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

// The shop component under the persistent application object; it has no configuration or chests.
class Shop : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The cached shop while it lives, else the first one found in the scene.
    static Shop* Instance();

private:
    static inline Engine::Ref<Shop> instance_;
};

}  // namespace GameCore
