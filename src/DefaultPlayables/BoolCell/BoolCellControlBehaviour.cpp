/*
 * Overrides a container's Value during a clip and restores the earlier value on the next play. On
 * the very first play _boolCell is still empty, so nothing is restored.
 */
#include "DefaultPlayables/BoolCell/BoolCellControlBehaviour.h"

namespace BoolCell {

ENGINE_PLAYABLE(BoolCellControlBehaviour, "BoolCell.ChangeValue");

void BoolCellControlBehaviour::OnBehaviourPlay(const Engine::PlayableInfo&) {
    firstFrameHappened = false;
    if (GameCore::BoolCellContainer* c = _boolCell.get()) c->Value = defaultValue;
}

void BoolCellControlBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object* playerData) {
    auto* container = dynamic_cast<GameCore::BoolCellContainer*>(playerData);
    if (!Engine::Alive(container)) return;
    if (!firstFrameHappened) {
        _boolCell.Reset(container);
        // Must come before the write below, or TargetValue would be saved as the old value.
        defaultValue = container->Value;
        firstFrameHappened = true;
    }
    container->Value = TargetValue;
}

}  // namespace BoolCell
