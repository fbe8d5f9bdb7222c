/*
 * Keeps a shelf's open state in a bool cell: set_IsOpen writes the cell, and a subscription made
 * by Follow turns the change into PlayAnim.
 */
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelf.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(WardrobeShelf, "GameCore.InteractiveObject.WardrobeShelf").Base("Engine.Behaviour");

void WardrobeShelf::Fields(Engine::FieldVisitor& f) { f("_isActive", _isActive); }

void WardrobeShelf::set_IsOpen(bool value) {
    if (!_isActive || value == _isActive->Value) return;
    _isActive->SetValue(value);
}

void WardrobeShelf::Follow(bool atOnce) {
    if (!_isActive) {
        Engine::Debug::LogError("Wardrobe shelf '" + gameObject()->name() + "': no _isActive");
        return;
    }
    // A subclass must call Follow from its own start-up, or cell changes never reach PlayAnim.
    // Bind also delivers the present value; ListenUpdates waits for the next change.
    Tidepool::Callback<bool> cb(this, &WardrobeShelf::OnCell);
    binding_ = atOnce ? _isActive->Cell.Bind(cb) : _isActive->Cell.ListenUpdates(cb);
}

void WardrobeShelf::OnDestroy() { binding_.Dispose(); }

}  // namespace GameCore::InteractiveObject
