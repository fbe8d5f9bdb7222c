/*
 * Turns a sprite's pixel rectangle into atlas coordinates and lets Resources load sprites by path.
 * The loader picks an atlas, then asks it for a sprite it already built, so the object returned is
 * shared with the atlas and not a new one.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Debug.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

Sprite::Sprite(std::string spriteName, const Rect& rect, const Vector2& pivotPixels, int atlasWidth, int atlasHeight,
               std::weak_ptr<const SpriteAtlas> atlas)
    : spriteName_(std::move(spriteName)),
      rect_(rect),
      pivot_(pivotPixels),
      atlas_(std::move(atlas)),
      atlasWidth_(atlasWidth > 0 ? atlasWidth : 1),
      atlasHeight_(atlasHeight > 0 ? atlasHeight : 1) {
    set_name(spriteName_);
}

// A rectangle from x 64 to 128 in an atlas 256 wide gives u 0.25 here and 0.5 in uvMax; the
// constructor keeps the size at 1 or more, so the division never meets a zero.
Vector2 Sprite::uvMin() const {
    return {rect_.xMin() / static_cast<float>(atlasWidth_), rect_.yMin() / static_cast<float>(atlasHeight_)};
}
Vector2 Sprite::uvMax() const {
    return {rect_.xMax() / static_cast<float>(atlasWidth_), rect_.yMax() / static_cast<float>(atlasHeight_)};
}

namespace {
// "atlas#name", or a name (or path ending in one) of the default atlas.
std::shared_ptr<Asset> LoadSprite(const std::string& path, std::type_index) {
    std::shared_ptr<SpriteAtlas> atlas;
    std::string name = path;
    if (auto hash = path.find('#'); hash != std::string::npos) {
        atlas = Resources::Load<SpriteAtlas>(path.substr(0, hash));
        name = path.substr(hash + 1);
    } else if (auto* world = UiWorld::Current()) {
        atlas = world->defaultSpriteAtlas();
    } else {
        atlas = Resources::Load<SpriteAtlas>(UiWorld::kDefaultAtlasPath);
    }
    if (!atlas) {
        Debug::LogError("Sprite '" + path + "': no sprite atlas to look it up in");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite = atlas->GetSprite(name);
    // The whole name is tried first, so a sprite whose own name holds a slash wins over its last
    // part.
    if (!sprite)
        if (auto slash = name.find_last_of('/'); slash != std::string::npos)
            sprite = atlas->GetSprite(name.substr(slash + 1));
    if (!sprite) Debug::LogError("Sprite '" + path + "' is not in the atlas '" + atlas->path() + "'");
    return sprite;
}

// Initialising this constant registers the loader at program start; the comma makes the value true
// whatever RegisterLoader returns.
[[maybe_unused]] const bool kSpriteLoader = (Resources::RegisterLoader(typeid(Sprite), &LoadSprite), true);
}  // namespace

}  // namespace Engine
