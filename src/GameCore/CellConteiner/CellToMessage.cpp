/*
 * Binds to a container's cell in Start and raises a static UI event with the localized text when
 * the value delivered equals the expected one.
 */
#include "GameCore/CellConteiner/CellToMessage.h"

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::CommonSystem {

ENGINE_REGISTER(CellToMessage, "GameCore.CommonSystem.CellToMessage").Base("Engine.Behaviour");

void CellToMessage::Fields(Engine::FieldVisitor& f) {
    f("targetCell", targetCell);
    f("value", value);
    f("messageKey", messageKey);
}

void CellToMessage::Start() {
    if (!targetCell) {
        Engine::Debug::LogError("CellToMessage on '" + gameObject()->name() + "': no targetCell");
        return;
    }
    // Binding also delivers the present value, which is how a cell that already matches at start
    // gets its message.
    binding_ = targetCell->Cell.Bind(Tidepool::Callback<bool>(this, &CellToMessage::OnCellChanged));
}

// The message must stop with the component, not only when the cell goes.
void CellToMessage::OnDestroy() { binding_.Dispose(); }

void CellToMessage::OnCellChanged(bool current) {
    // The key is looked up at each showing, not once at start.
    if (current == value) UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(messageKey));
}

}  // namespace GameCore::CommonSystem
