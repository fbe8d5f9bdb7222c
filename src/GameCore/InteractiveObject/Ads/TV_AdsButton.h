#pragma once
// The television's advertisement button: a tap asks for a rewarded advertisement; only a
// finished one gives the television its own control back and starts it again.
#include <string>

#include "Ads/AdsResult.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class TV_AdsButton : public InteractiveBehaviour {
public:
    static constexpr const char* kPlacement = "AdTv";

    Engine::Ref<BoolCellContainer> CanClick;
    Engine::Ref<Engine::GameObject> OrigButton;
    Engine::Ref<BoolCellContainer> ActiveTVCell;

    BoolCellContainer* CanClickOnObj() const override { return CanClick.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { CanClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnAdsResult(Common::AdsResult result);
};

}  // namespace GameCore::InteractiveObject
