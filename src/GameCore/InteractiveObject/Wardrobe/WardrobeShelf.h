#pragma once
// One door or drawer of a wardrobe: an open/closed cell and the motion that follows it.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class WardrobeShelf : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _isActive;

    bool IsOpen() const { return _isActive && _isActive->Value; }
    // Writes the cell only when the value differs, so an unchanged shelf does not move again.
    void set_IsOpen(bool value);
    // Moves the shelf toward its open (true) or closed (false) pose.
    virtual void PlayAnim(bool isActive) = 0;

    void Fields(Engine::FieldVisitor& f) override;
    void OnDestroy() override;

protected:
    // Follows the cell: at once and on every change, or on changes only.
    void Follow(bool atOnce);
    Tidepool::Disposable binding_;

private:
    void OnCell(bool value) { PlayAnim(value); }
};

}  // namespace GameCore::InteractiveObject
