#pragma once
// A rich-text label (see RichText.h for the tags): laid out in its rectangle with the UI
// world's font metrics, drawn as text runs and inline sprites from the sprite atlas.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class SpriteAtlas;

class Text : public MaskableGraphic {
public:
    const std::string& text() const { return text_; }
    virtual void set_text(const std::string& t) { text_ = t; }
    float fontSize() const { return fontSize_; }
    void set_fontSize(float s) { fontSize_ = s > 0 ? s : 0; }
    bool enableAutoSizing() const { return autoSize_; }
    void set_enableAutoSizing(bool v) { autoSize_ = v; }
    float fontSizeMin() const { return fontSizeMin_; }
    void set_fontSizeMin(float v) { fontSizeMin_ = v; }
    float fontSizeMax() const { return fontSizeMax_; }
    void set_fontSizeMax(float v) { fontSizeMax_ = v; }
    TextAlignment alignment() const { return alignment_; }
    void set_alignment(TextAlignment a) { alignment_ = a; }
    TextOverflow overflowMode() const { return overflow_; }
    void set_overflowMode(TextOverflow o) { overflow_ = o; }
    bool enableWordWrapping() const { return wordWrap_; }
    void set_enableWordWrapping(bool v) { wordWrap_ = v; }
    bool richText() const { return richText_; }
    void set_richText(bool v) { richText_ = v; }
    // The atlas of its sprite tags; none: the UI world's default atlas.
    std::shared_ptr<SpriteAtlas> spriteAsset() const { return spriteAsset_; }
    void set_spriteAsset(std::shared_ptr<SpriteAtlas> a) { spriteAsset_ = std::move(a); }

    // The width of the text on one line, and its height wrapped at the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size drawn: fontSize, or the one auto-sizing picked.
    float renderedFontSize() const { return Layout().fontSize; }
    // The runs as laid out now (the rectangle's space from its top-left, y down).
    const TextLayoutResult& Layout() const;

    void OnPopulateMesh(VertexHelper&) override {}
    void Draw(UiDrawList& list, const UiElement& element) override;
    void Fields(FieldVisitor& f) override;

private:
    TextLayoutSettings Settings() const;
    std::shared_ptr<SpriteAtlas> Atlas() const;

    std::string text_;
    float fontSize_ = 36.0f;
    bool autoSize_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    TextOverflow overflow_ = TextOverflow::Overflow;
    bool wordWrap_ = true;
    bool richText_ = true;
    std::shared_ptr<SpriteAtlas> spriteAsset_;

    // The last layout and what it was made from.
    struct Cache {
        std::string text;
        TextLayoutSettings settings;
        const IFontMetrics* metrics = nullptr;
        const SpriteAtlas* atlas = nullptr;
        TextLayoutResult result;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace Engine
