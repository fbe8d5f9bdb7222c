#pragma once
// A picture inside a sprite atlas. As a field it is written as its path: "COINS" names a sprite
// of the default atlas, "ui/SpriteAtlas#COINS" one of a given atlas; a path such as
// "Art/Res/COINS" falls back to its last part.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

class SpriteAtlas;

class Sprite final : public Asset {
public:
    Sprite() = default;
    Sprite(std::string spriteName, const Rect& rect, const Vector2& pivotPixels, int atlasWidth, int atlasHeight,
           std::weak_ptr<const SpriteAtlas> atlas);

    const std::string& spriteName() const { return spriteName_; }
    // Pixels in the atlas, origin at its bottom-left.
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // Pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Null once the atlas is gone.
    std::shared_ptr<const SpriteAtlas> atlas() const { return atlas_.lock(); }
    // Corners of the rect over the atlas, 0..1 with v up.
    Vector2 uvMin() const;
    Vector2 uvMax() const;

    // Resources names the asset after its path; a sprite keeps its own name.
    void OnLoaded() override { set_name(spriteName_); }

private:
    std::string spriteName_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::weak_ptr<const SpriteAtlas> atlas_;
    int atlasWidth_ = 1;
    int atlasHeight_ = 1;
};

}  // namespace Engine
