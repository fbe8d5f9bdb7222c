#pragma once
// The bool-cell clip ("BoolCell.ChangeValue"): while the playhead is inside the clip it holds
// the bound container's Value at TargetValue (the container copies it into its cell at its own
// update). The value before the clip's first frame is remembered and put back only when the
// clip starts playing again.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/Ref.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace BoolCell {

class BoolCellControlBehaviour : public Engine::PlayableBehaviour {
public:
    bool TargetValue = false;
    Engine::Ref<GameCore::BoolCellContainer> _boolCell;
    bool firstFrameHappened = false;
    bool defaultValue = false;

    void Fields(Engine::FieldVisitor& f) override { f("TargetValue", TargetValue); }
    void OnBehaviourPlay(const Engine::PlayableInfo& info) override;
    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace BoolCell
