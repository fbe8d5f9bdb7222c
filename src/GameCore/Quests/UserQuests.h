#pragma once
#include "engine/core/Component.h"

namespace GameCore {

// The quest tracker on the persistent application object; its quests come with the quests.
class UserQuests : public Engine::Behaviour {};

}  // namespace GameCore
