#pragma once
#include "engine/core/Component.h"

namespace GameCore {

// The quest tracker on the persistent application object; it tracks no quests.
class UserQuests : public Engine::Behaviour {};

}  // namespace GameCore
