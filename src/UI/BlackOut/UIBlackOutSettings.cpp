/*
 * Exposes the plain values of a fade request to a field visitor by name; the callbacks are not
 * visited.
 */
#include "UI/BlackOut/UIBlackOutSettings.h"

#include "engine/core/EngineFields.h"

namespace GameCore::UI {

void UIBlackOutSettings::Fields(Engine::FieldVisitor& f) {
    f("Delay", Delay);
    f("TimeOpen", TimeOpen);
    f("TimePause", TimePause);
    f("TimeClose", TimeClose);
    f("Order", Order);
    f("ToColor", ToColor);
    f("Tag", Tag);
}

}  // namespace GameCore::UI
