/*
 * Builds quad commands and finds commands by their source. What both methods return points into
 * the commands vector, so adding or clearing commands can invalidate it.
 */
#include "engine/ui/UiDrawList.h"

namespace Engine {

UiDrawCommand& UiDrawList::AddQuad(const Vector2 (&c)[4], const Vector2& uvMin, const Vector2& uvMax,
                                   const Color& color) {
    UiDrawCommand& cmd = commands.emplace_back();
    cmd.kind = UiDrawCommand::Kind::Triangles;
    cmd.vertices = {{c[0], {uvMin.x, uvMin.y}, color},
                    {c[1], {uvMin.x, uvMax.y}, color},
                    {c[2], {uvMax.x, uvMax.y}, color},
                    {c[3], {uvMax.x, uvMin.y}, color}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    cmd.indices = {0, 1, 2, 2, 3, 0};
    return cmd;
}

std::vector<const UiDrawCommand*> UiDrawList::From(const Object* source) const {
    std::vector<const UiDrawCommand*> out;
    for (auto& c : commands)
        if (c.source == source) out.push_back(&c);
    return out;
}

}  // namespace Engine
