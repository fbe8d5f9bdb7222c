/*
 * Switches off the whole object that carries it, not just this component, once Start runs.
 */
#include "GameCore/Tools/HideOnPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(HideOnPlay, "GameCore.HideOnPlay").Base("Engine.Behaviour");

void HideOnPlay::Start() { gameObject()->SetActive(false); }

}  // namespace GameCore
