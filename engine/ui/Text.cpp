/*
 * Lays out a label and turns the result into draw commands. Draw gets its runs from Layout, which
 * gathers settings, font metrics and atlas afresh and calls LayoutText only when one of them or
 * the text differs from the last time, so the setters need no dirty flag. The preferred sizes go
 * round that cache with settings of their own.
 */
#include "engine/ui/Text.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

ENGINE_REGISTER(Text, "Engine.Text").Base("Engine.MaskableGraphic");

void Text::Fields(FieldVisitor& f) {
    MaskableGraphic::Fields(f);
    f("text", text_);
    f("fontSize", fontSize_);
    f("enableAutoSizing", autoSize_);
    f("fontSizeMin", fontSizeMin_);
    f("fontSizeMax", fontSizeMax_);
    f("alignment", alignment_);
    f("overflowMode", overflow_);
    f("enableWordWrapping", wordWrap_);
    f("richText", richText_);
    f("spriteAsset", spriteAsset_);
}

namespace {
// The fallback is static so that its address stays the same between calls; Layout compares that
// address to tell whether the metrics changed.
const IFontMetrics& Metrics() {
    static const FixedAdvanceFontMetrics fallback;
    auto* w = UiWorld::Current();
    return w ? w->fontMetrics() : static_cast<const IFontMetrics&>(fallback);
}

// Has to cover each field that Settings fills; one left out here would keep an old layout after a
// change to it.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.size == b.size && a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.alignment == b.alignment && a.wordWrap == b.wordWrap &&
           a.overflow == b.overflow && a.richText == b.richText;
}
}  // namespace

std::shared_ptr<SpriteAtlas> Text::Atlas() const {
    if (spriteAsset_) return spriteAsset_;
    auto* w = UiWorld::Current();
    return w ? w->defaultSpriteAtlas() : nullptr;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    if (RectTransform* rt = rectTransform()) s.size = rt->rect().size();
    s.fontSize = fontSize_;
    s.autoSize = autoSize_;
    s.minSize = fontSizeMin_;
    s.maxSize = fontSizeMax_;
    s.alignment = alignment_;
    s.wordWrap = wordWrap_;
    s.overflow = overflow_;
    s.richText = richText_;
    return s;
}

// The reference is to the cache, so its contents hold until a later call lays the text out again.
const TextLayoutResult& Text::Layout() const {
    TextLayoutSettings s = Settings();
    const IFontMetrics& metrics = Metrics();
    auto atlas = Atlas();
    if (!cache_.valid || cache_.text != text_ || !SameSettings(cache_.settings, s) || cache_.metrics != &metrics ||
        cache_.atlas != atlas.get()) {
        cache_.result = LayoutText(text_, s, metrics, atlas.get());
        cache_.text = text_;
        cache_.settings = s;
        cache_.metrics = &metrics;
        cache_.atlas = atlas.get();
        cache_.valid = true;
    }
    return cache_.result;
}

// With auto-sizing the largest size is taken, so the answer is what the text would like, not what
// the rectangle allows. Overflow keeps Truncate or Ellipsis from dropping lines that the present
// height can't hold. Line breaks in the text still count, so this is the widest line.
float Text::preferredWidth() const {
    TextLayoutSettings s = Settings();
    s.autoSize = false;
    s.fontSize = autoSize_ ? fontSizeMax_ : fontSize_;
    s.wordWrap = false;
    s.overflow = TextOverflow::Overflow;
    auto atlas = Atlas();
    return LayoutText(text_, s, Metrics(), atlas.get()).width;
}

// Word wrapping stays as set on the label; when it is on, the height depends on the rectangle's
// present width.
float Text::preferredHeight() const {
    TextLayoutSettings s = Settings();
    s.autoSize = false;
    s.fontSize = autoSize_ ? fontSizeMax_ : fontSize_;
    s.overflow = TextOverflow::Overflow;
    auto atlas = Atlas();
    return LayoutText(text_, s, Metrics(), atlas.get()).height;
}

void Text::Draw(UiDrawList& list, const UiElement& element) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const TextLayoutResult& layout = Layout();
    Rect r = rt->rect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Text is drawn upright; the world scale sets its pixel size.
    Vector3 scale = transform()->lossyScale();
    // The vertical scale serves for widths too: size 36 at scale 0.5 is drawn at 18.
    float pixelScale = scale.y;
    bool clipped = element.clipped;
    Rect clip = element.clip;
    // Masking clips to the label's own rectangle in world space; a clip already on the element can
    // only shrink that area.
    if (overflow_ == TextOverflow::Masking) {
        auto corners = rt->GetWorldCorners();
        Rect own = Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        if (clipped) {
            own = Rect::MinMaxRect(std::max(own.xMin(), clip.xMin()), std::max(own.yMin(), clip.yMin()),
                                   std::min(own.xMax(), clip.xMax()), std::min(own.yMax(), clip.yMax()));
        }
        clipped = true;
        clip = own;
    }
    for (const LaidOutRun& run : layout.runs) {
        // From the top-left space of the layout to the rectangle's own space.
        Vector3 topLeft(r.xMin() + run.x, r.yMax() - run.y, 0);
        if (run.kind == RichTextRun::Kind::Sprite) {
            // A sprite that wasn't found is skipped, though the layout counted its width, so a gap
            // remains.
            if (!run.sprite) continue;
            // The label's own colour gives a sprite its alpha but not its hue.
            Color c = run.color.value_or(Color::white) * tint_;
            c.a *= color_.a * element.alpha;
            Vector2 corners[4] = {ToScreen(m, topLeft + Vector3(0, -run.height, 0)), ToScreen(m, topLeft),
                                  ToScreen(m, topLeft + Vector3(run.width, 0, 0)),
                                  ToScreen(m, topLeft + Vector3(run.width, -run.height, 0))};
            UiDrawCommand& cmd = list.AddQuad(corners, run.sprite->uvMin(), run.sprite->uvMax(), c);
            cmd.source = this;
            cmd.texture = run.sprite->atlas();
            cmd.material = materialKind();
            cmd.clipped = clipped;
            cmd.clip = clip;
            continue;
        }
        Color c = color_;
        if (run.color) {
            c = *run.color;
            // The label's alpha is a ceiling for a tag's colour: 0.8 in the tag with 0.5 on the
            // label gives 0.5.
            c.a = std::min(c.a, color_.a);
        }
        c = c * tint_;
        c.a *= element.alpha;
        UiDrawCommand& cmd = list.commands.emplace_back();
        cmd.kind = UiDrawCommand::Kind::Text;
        cmd.source = this;
        cmd.clipped = clipped;
        cmd.clip = clip;
        cmd.material = materialKind();
        cmd.text = run.text;
        cmd.position = ToScreen(m, topLeft);
        cmd.fontSize = run.size * pixelScale;
        cmd.width = run.width * pixelScale;
        cmd.color = c;
        cmd.bold = run.bold;
        cmd.italic = run.italic;
        cmd.strikethrough = run.strikethrough;
    }
}

}  // namespace Engine
