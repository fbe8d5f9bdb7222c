/*
 * The component overload resolves to its game object and leaves the flag comparison to the object
 * overload, so SetActive runs only on a difference.
 */
#include "Tidepool/ReactiveUI.h"

namespace Tidepool {

void ReactiveUI::SetActiveSafe(Engine::GameObject* obj, bool active) {
    if (!Engine::Alive(obj)) return;  // a destroyed object counts as absent
    if (obj->activeSelf() != active) obj->SetActive(active);
}

void ReactiveUI::SetActiveSafe(Engine::Component* component, bool active) {
    if (!Engine::Alive(component)) return;
    SetActiveSafe(component->gameObject(), active);
}

}  // namespace Tidepool
