#pragma once
// What the UI draws this frame, in screen pixels with the origin at the bottom-left (as the
// pointers): textured triangles (rectangles, sprites, custom meshes) and text runs, bottom
// first. Renderers turn it into their own calls; tests read it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {

class Asset;
class Object;

struct UiVertex {
    Vector2 position;
    Vector2 uv;  // 0..1 over the command's texture, v up
    Color color;
};

struct UiDrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    const Object* source = nullptr;  // the graphic that made it
    bool clipped = false;
    Rect clip;                       // screen pixels, when clipped

    // Triangles. The texture is a sprite atlas, a custom graphic's texture, or none (white).
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<const Asset> texture;
    UiMaterialKind material = UiMaterialKind::Default;

    // Text: one run of one style, its box's top-left corner at position.
    std::string text;
    Vector2 position;
    float fontSize = 0;
    float width = 0;                 // as measured by the layout
    Color color;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
};

class UiDrawList {
public:
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<UiDrawCommand> commands;

    void Clear() { commands.clear(); }
    // A coloured, textured quad from four corners (bottom-left, top-left, top-right, bottom-right).
    UiDrawCommand& AddQuad(const Vector2 (&corners)[4], const Vector2& uvMin, const Vector2& uvMax, const Color& color);
    // The commands made by one graphic.
    std::vector<const UiDrawCommand*> From(const Object* source) const;
};

}  // namespace Engine
