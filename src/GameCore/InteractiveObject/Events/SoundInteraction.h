#pragma once
// A tap plays one interactive sound on the object; its clickable cell is authored and kept.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class SoundInteraction : public InteractiveBehaviour {
public:
    Engine::Ref<BoolCellContainer> _canClickOnObj;

    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}

    void Fields(Engine::FieldVisitor& f) override;

protected:
    // Refused while the same sound is less than intervalSame seconds in.
    void PlayOnObject(const std::string& soundId, float intervalSame);
};

}  // namespace GameCore::InteractiveObject
