/*
 * Holds one static reference to the latest created instance and, on each late update with the
 * switch on, draws its stored points as lines from origin. Drawing does not empty the list, so the
 * same lines return each frame until the points are cleared or replaced.
 */
#include "GameCore/Bot/FlowLines.h"

#include "GameCore/Admin/Admin.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/EngineFields.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/render/DebugDraw.h"

namespace GameCore {

ENGINE_REGISTER(FlowLines, "GameCore.FlowLines").Base("Engine.Behaviour");

void FlowLines::Fields(Engine::FieldVisitor& f) {
    f("material", material);
    f("redMaterial", redMaterial);
    f("origin", origin);
}

void FlowLines::Awake() {
    instance_.Reset(this);
    points.clear();
}

void FlowLines::OnDestroy() {
    // A newer instance may already have taken the slot in its Awake, so only the current holder
    // empties it.
    if (instance_.get() == this) instance_.Reset();
}

void FlowLines::LateUpdate() {
    if (Admin::ShowBotRaycasts) RenderLines(points);
}

void FlowLines::RenderLines(const std::vector<Line>& list) {
    if (!origin) return;
    Engine::Vector3 start = origin->position();
    for (const auto& [point, color] : list) RenderLine(start, point, color);
}

void FlowLines::RenderLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color) {
    Engine::DebugDraw::Line(start, end, color);
}

}  // namespace GameCore
