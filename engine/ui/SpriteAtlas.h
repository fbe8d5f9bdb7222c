#pragma once
// A sheet of sprites drawn by code: each entry names a rectangle of the atlas (pixels, origin
// at the bottom-left) and a simple shape filling it (a coin, a heart, a star ...) in one colour
// with an accent. Rich-text sprite tags pick sprites by sheet and index:
// <sprite="COINS" index=1> is the second sprite of the sheet "COINS"; an atlas without such a
// sheet reads index 0 as the sprite of that name.
//
// { "width": 256, "height": 128,
//   "sprites": [ { "name": "COINS", "rect": [0, 0, 64, 64], "shape": "coin",
//                  "color": "#F5C542", "accent": "#B8860B" } ],
//   "sheets": { "COINS": ["COINS", "COINS_Pile"] } }
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

class Sprite;

struct SpriteDefinition {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // share of the rect
    std::string shape = "square";
    Color color = Color::white;
    Color accent = Color::black;
    void Fields(FieldVisitor& f);
};

class SpriteAtlas final : public Asset, public std::enable_shared_from_this<SpriteAtlas> {
public:
    // An atlas made in code (OnLoaded is run on it).
    static std::shared_ptr<SpriteAtlas> Create(int width, int height, std::vector<SpriteDefinition> sprites,
                                               std::map<std::string, std::vector<std::string>> sheets = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<SpriteDefinition>& definitions() const { return definitions_; }

    // Null when there is no such sprite.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::shared_ptr<Sprite> GetSheetSprite(const std::string& sheet, int index) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

    // The pixels, bottom row first; transparent where no sprite is. Grey: the luma of each pixel.
    std::vector<Color32> Rasterize(bool grayscale = false) const;
    // The shapes the atlas knows.
    static bool IsKnownShape(const std::string& shape);

    void Fields(FieldVisitor& f) override;
    // Builds the sprites; an entry with an unknown shape, outside the atlas or named twice is
    // reported in the error log and left out.
    void OnLoaded() override;

private:
    int width_ = 256;
    int height_ = 256;
    std::vector<SpriteDefinition> definitions_;
    std::map<std::string, std::vector<std::string>> sheets_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
