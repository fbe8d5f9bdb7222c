#pragma once
// The enabled response areas in registration order.
#include <vector>

#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Ref.h"

namespace GameCore::ItemSystemControllers {

class ResponseArea;

class ResponseAreaController {
    friend struct ::GameCore::GameStatics;

public:
    ResponseAreaController() = delete;

    static void Register(ResponseArea* area);
    static void UnRegister(ResponseArea* area);
    // Acts on every area the player stands in, in order; the last of them, or none.
    static ResponseArea* Action();

private:
    static std::vector<Engine::Ref<ResponseArea>>& Areas();
};

}  // namespace GameCore::ItemSystemControllers
