/*
 * Bridges the UI draw list to Dear ImGui in two phases. Setup loads fonts, reserves space for the
 * sprite atlases in ImGui's font texture, builds that texture, copies the sprite pixels in and
 * hands the world matching font metrics. Draw then walks the commands in order, maps UI pixels to
 * ImGui's display and emits text or triangles, each inside its own clip rectangle. Both phases
 * share Impl, whose atlas table tells Draw where a texture's pixels ended up. Setup must come
 * before Draw, which does nothing while no context is stored.
 */
#include "engine/ui/UiImGuiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiWorld.h"

namespace Engine {

namespace {

struct Fonts {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    ImFont* italic = nullptr;
    // Bold wins over italic when both are asked for. A missing face falls through, so bold italic
    // without a bold font uses the italic one, and regular is the last resort.
    ImFont* Pick(bool b, bool i) const { return b && bold ? bold : i && italic ? italic : regular; }
};

// Measures with the font the renderer draws with, scaled from its baked size. The advances are
// copied out of ImGui: the back end destroys its context when its window closes, while the UI
// world (and the labels it lays out) may live on.
class ImGuiFontMetrics final : public IFontMetrics {
public:
    explicit ImGuiFontMetrics(const Fonts& fonts)
        : regular_(Copy(fonts.regular)), bold_(Copy(fonts.bold)), italic_(Copy(fonts.italic)) {}
    float Advance(char32_t cp, float size, FontStyle style) const override {
        if (cp == U'\n') return 0.0f;
        // The same order of choice as Fonts::Pick, so text is measured with the face it is drawn
        // in.
        const Face& f = style.bold && bold_.fontSize > 0       ? bold_
                        : style.italic && italic_.fontSize > 0 ? italic_
                                                               : regular_;
        // With no usable face copied, every character gets the fixed advance.
        if (f.fontSize <= 0) return size * FixedAdvanceFontMetrics::kAdvance;
        float advance = cp < f.advances.size() ? f.advances[cp] : f.fallback;
        // Advances were baked at f.fontSize and scale linearly: 16 at a baked size of 32 becomes
        // 12 at size 24.
        return advance * size / f.fontSize;
    }
    float LineHeight(float size) const override { return size * FixedAdvanceFontMetrics::kLineHeight; }

private:
    struct Face {
        float fontSize = 0;
        float fallback = 0;
        std::vector<float> advances;  // by code point, as ImGui indexes them
    };
    static Face Copy(const ImFont* f) {
        Face face;
        // A fontSize left at 0 marks the face as absent, which Advance tests before choosing it.
        if (!f || f->FontSize <= 0) return face;
        face.fontSize = f->FontSize;
        face.fallback = f->FallbackAdvanceX;
        face.advances.assign(f->IndexAdvanceX.begin(), f->IndexAdvanceX.end());
        return face;
    }
    Face regular_, bold_, italic_;
};

// Indices of the atlas's two custom rectangles in the font texture, one in colour and one grey; -1
// means not reserved.
struct BakedAtlas {
    int normal = -1;
    int gray = -1;
    int width = 0, height = 0;
};

ImU32 ToImColor(const Color& c) {
    // Clamps first so the byte cannot overflow, then rounds to nearest: 0.5 gives 127.5 + 0.5, so
    // 128.
    auto ch = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

}  // namespace

struct UiImGuiRenderer::Impl {
    Fonts fonts;
    // Keyed by address. The matching entry in keep holds the atlas alive, so the address cannot be
    // reused by another asset.
    std::map<const Asset*, BakedAtlas> atlases;
    std::vector<std::shared_ptr<SpriteAtlas>> keep;  // baked atlases stay alive while drawn
    TextureResolver resolver;
    std::string error;
    bool setUp = false;
    ImGuiContext* context = nullptr;

    // Makes the context current in this library's copy of ImGui.
    bool Enter() {
        if (!context) return false;
        if (ImGui::GetCurrentContext() != context) ImGui::SetCurrentContext(context);
        return true;
    }
};

UiImGuiRenderer::UiImGuiRenderer() : impl_(std::make_unique<Impl>()) {}
UiImGuiRenderer::~UiImGuiRenderer() = default;

bool UiImGuiRenderer::Setup(ImGuiContext* context, UiWorld* world,
                            const std::vector<std::shared_ptr<SpriteAtlas>>& atlases) {
    return Setup(context, world, atlases, Options{});
}

void UiImGuiRenderer::SetTextureResolver(TextureResolver resolver) { impl_->resolver = std::move(resolver); }
const std::string& UiImGuiRenderer::lastError() const { return impl_->error; }

bool UiImGuiRenderer::Setup(ImGuiContext* context, UiWorld* world,
                            const std::vector<std::shared_ptr<SpriteAtlas>>& atlases, const Options& options) {
    // A null context falls back on the one already current.
    if (context) ImGui::SetCurrentContext(context);
    impl_->context = ImGui::GetCurrentContext();
    if (!impl_->context) {
        impl_->error = "UiImGuiRenderer.Setup: no ImGui context";
        impl_->setUp = false;
        Debug::LogError(impl_->error);
        return false;
    }
    // Fonts, atlases and metrics are prepared once. Later calls just switch the context and report
    // whether an error is stored.
    if (impl_->setUp) return impl_->error.empty();
    impl_->setUp = true;
    ImFontAtlas* fa = ImGui::GetIO().Fonts;
    // ImGui keeps this pointer until the atlas is built; the array is static inside ImGui, so it
    // lives long enough.
    const ImWchar* ranges = fa->GetGlyphRangesCyrillic();
    auto load = [&](const std::string& path) -> ImFont* {
        std::error_code ec;
        // Checked beforehand because ImGui asserts on a font file it cannot open. The error_code
        // overload keeps the test from throwing.
        if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        return fa->AddFontFromFileTTF(path.c_str(), options.fontPixelSize, &cfg, ranges);
    };
    impl_->fonts.regular = load(options.fontPath);
    if (!impl_->fonts.regular) {
        impl_->error = "UiImGuiRenderer.Setup: cannot load the font '" + options.fontPath + "'";
        Debug::LogError(impl_->error);
        // Setup goes on with ImGui's default font so the UI can still draw. The stored error makes
        // the call return false, and bold and italic stay null so Pick returns this font.
        impl_->fonts.regular = fa->AddFontDefault();
    } else {
        impl_->fonts.bold = load(options.boldFontPath);
        impl_->fonts.italic = load(options.italicFontPath);
    }

    std::vector<std::shared_ptr<SpriteAtlas>> all = atlases;
    if (world)
        if (auto def = world->defaultSpriteAtlas()) all.push_back(def);
    for (auto& a : all) {
        // Skips null entries and atlases listed twice, such as the world's default when the caller
        // passed it too.
        if (!a || impl_->atlases.count(a.get())) continue;
        BakedAtlas b;
        b.width = a->width();
        b.height = a->height();
        // This reserves space only; the rectangles get their positions when the atlas is built, so
        // pixels are copied after Build.
        b.normal = fa->AddCustomRectRegular(b.width, b.height);
        b.gray = fa->AddCustomRectRegular(b.width, b.height);
        impl_->atlases[a.get()] = b;
        impl_->keep.push_back(a);
    }
    if (!fa->Build()) {
        impl_->error = "UiImGuiRenderer.Setup: the font atlas could not be built";
        Debug::LogError(impl_->error);
        return false;
    }
    unsigned char* pixels = nullptr;
    int tw = 0, th = 0;
    // The buffer belongs to the font atlas. Writing into it now puts the sprites in the texture
    // the back end uploads later.
    fa->GetTexDataAsRGBA32(&pixels, &tw, &th);
    for (auto& a : impl_->keep) {
        const BakedAtlas& b = impl_->atlases[a.get()];
        for (int pass = 0; pass < 2; ++pass) {
            const ImFontAtlasCustomRect* r = fa->GetCustomRectByIndex(pass == 0 ? b.normal : b.gray);
            if (!r || !r->IsPacked()) continue;
            std::vector<Color32> src = a->Rasterize(pass == 1);
            // Atlas rows go bottom first, the texture's top first.
            for (int y = 0; y < b.height; ++y)
                for (int x = 0; x < b.width; ++x) {
                    const Color32& c = src[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
                    // Byte offset of the pixel in RGBA. For a rectangle at X 5, Y 10 and 64 high
                    // in a texture 512 wide, source pixel (0, 0) lands in row 73: (73 * 512 + 5) *
                    // 4 = 149524.
                    size_t dst = (static_cast<size_t>(r->Y + (b.height - 1 - y)) * static_cast<size_t>(tw) +
                                  static_cast<size_t>(r->X + x)) * 4;
                    pixels[dst] = c.r;
                    pixels[dst + 1] = c.g;
                    pixels[dst + 2] = c.b;
                    pixels[dst + 3] = c.a;
                }
        }
    }
    // Must follow Build, which fills in the advances that the metrics copy.
    if (world) world->SetFontMetrics(std::make_unique<ImGuiFontMetrics>(impl_->fonts));
    return impl_->error.empty();
}

void UiImGuiRenderer::Draw(const UiDrawList& list) {
    if (!impl_->Enter()) return;
    Draw(list, ImGui::GetBackgroundDrawList());
}

void UiImGuiRenderer::Draw(const UiDrawList& list, ImDrawList* dl) {
    if (!dl || !impl_->Enter()) return;
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas* fa = io.Fonts;
    float w = list.screenWidth > 0 ? static_cast<float>(list.screenWidth) : io.DisplaySize.x;
    float h = list.screenHeight > 0 ? static_cast<float>(list.screenHeight) : io.DisplaySize.y;
    // The UI's pixels onto ImGui's display, y flipped (the UI counts from the bottom).
    float sx = w > 0 && io.DisplaySize.x > 0 ? io.DisplaySize.x / w : 1.0f;
    float sy = h > 0 && io.DisplaySize.y > 0 ? io.DisplaySize.y / h : 1.0f;
    // With h 1080 on a display 540 high, sy is 0.5: y 1080 maps to 0 at the top and y 0 to 540 at
    // the bottom.
    auto toScreen = [&](const Vector2& p) { return ImVec2(p.x * sx, (h - p.y) * sy); };
    const ImVec2 white = fa->TexUvWhitePixel;

    for (const UiDrawCommand& cmd : list.commands) {
        if (cmd.clipped) {
            // ImGui wants the top-left corner first, which is xMin with yMax here because y is
            // flipped. Every push is matched by a pop, also on the early continue paths.
            ImVec2 a = toScreen({cmd.clip.xMin(), cmd.clip.yMax()}), b = toScreen({cmd.clip.xMax(), cmd.clip.yMin()});
            dl->PushClipRect(a, b, true);
        } else {
            dl->PushClipRectFullScreen();
        }
        bool gray = cmd.material == UiMaterialKind::Grayscale;
        if (cmd.kind == UiDrawCommand::Kind::Text) {
            const ImFont* font = impl_->fonts.Pick(cmd.bold, cmd.italic);
            float size = cmd.fontSize * sy;
            if (font && size > 0 && !cmd.text.empty()) {
                ImU32 col = ToImColor(gray ? UiMaterial::ToGray(cmd.color) : cmd.color);
                ImVec2 pos = toScreen(cmd.position);
                dl->AddText(font, size, pos, col, cmd.text.data(), cmd.text.data() + cmd.text.size());
                if (cmd.strikethrough) {
                    // The line sits a little below the middle of the text. Its thickness grows
                    // with the size, 2 pixels at 28, and never drops under 1.
                    float y = pos.y + size * 0.55f;
                    dl->AddLine(ImVec2(pos.x, y), ImVec2(pos.x + cmd.width * sx, y), col, std::max(1.0f, size / 14.0f));
                }
            }
            dl->PopClipRect();
            continue;
        }
        // Empty meshes have nothing to draw, and the vertex limit keeps indices within 16 bits.
        if (cmd.vertices.empty() || cmd.indices.empty() || cmd.vertices.size() >= (1u << 16)) {
            dl->PopClipRect();
            continue;
        }
        // Where the uv coordinates point: a baked atlas, a resolved texture, or the white pixel.
        ImTextureID tex = fa->TexID;
        // While flat stays true each vertex samples the white pixel, so its colour shows
        // unchanged. This covers commands without a texture, rectangles that were not packed and
        // textures the resolver does not know.
        bool flat = true;
        ImVec2 uvOrigin(0, 0), uvSize(1, 1);
        bool flipV = true;
        if (cmd.texture) {
            auto it = impl_->atlases.find(cmd.texture.get());
            if (it != impl_->atlases.end()) {
                if (const ImFontAtlasCustomRect* r = fa->GetCustomRectByIndex(gray ? it->second.gray : it->second.normal);
                    r && r->IsPacked() && fa->TexWidth > 0 && fa->TexHeight > 0) {
                    // Maps the sprite atlas's 0..1 range into its part of the font texture. With X
                    // 100 and Width 200 in a texture 1000 wide, u 0.5 becomes 0.1 + 0.5 * 0.2 =
                    // 0.2.
                    uvOrigin = ImVec2(static_cast<float>(r->X) / static_cast<float>(fa->TexWidth),
                                      static_cast<float>(r->Y) / static_cast<float>(fa->TexHeight));
                    uvSize = ImVec2(static_cast<float>(r->Width) / static_cast<float>(fa->TexWidth),
                                    static_cast<float>(r->Height) / static_cast<float>(fa->TexHeight));
                    flat = false;
                }
            } else if (impl_->resolver) {
                if (void* id = impl_->resolver(*cmd.texture)) {
                    tex = static_cast<ImTextureID>(id);
                    flat = false;
                }
            }
        }
        dl->PushTextureID(tex);
        // Reserves exactly what the two loops below write.
        dl->PrimReserve(static_cast<int>(cmd.indices.size()), static_cast<int>(cmd.vertices.size()));
        // Read after PrimReserve, which may start a new vertex offset and reset the counter, and
        // before PrimWriteVtx, which advances it.
        ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
        for (const UiVertex& v : cmd.vertices) {
            ImVec2 uv = flat ? white
                             : ImVec2(uvOrigin.x + v.uv.x * uvSize.x, uvOrigin.y + (flipV ? 1.0f - v.uv.y : v.uv.y) * uvSize.y);
            dl->PrimWriteVtx(toScreen(v.position), uv, ToImColor(gray ? UiMaterial::ToGray(v.color) : v.color));
        }
        uint32_t count = static_cast<uint32_t>(cmd.vertices.size());
        // Command indices count from 0, so base shifts them to this command's vertices. One out of
        // range is drawn as vertex 0 rather than reaching into other geometry.
        for (uint32_t i : cmd.indices) dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + (i < count ? i : 0)));
        dl->PopTextureID();
        dl->PopClipRect();
    }
}

}  // namespace Engine
