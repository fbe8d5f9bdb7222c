#pragma once
// Draws the UI's draw list with Dear ImGui on the desktop. Setup runs once, given the back
// end's ImGui context, before the back end builds its font texture: it loads the label font
// (DejaVu Sans, with its bold and oblique faces, Latin and Cyrillic glyphs), bakes the sprite
// atlases (and grey copies) into ImGui's font texture, and gives the UI world the font's
// metrics so that layout matches what is drawn. Draw is then called once a frame between
// ImGui::NewFrame and ImGui::Render (the desktop's overlay hook).
// Each shared library that links ImGui has its own copy of ImGui's current-context pointer, so
// the context is handed over explicitly and made current here before every use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ImDrawList;
struct ImGuiContext;

namespace Engine {

class Asset;
class SpriteAtlas;
class UiDrawList;
class UiWorld;

class UiImGuiRenderer {
public:
    struct Options {
        std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::string boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        std::string italicFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
        float fontPixelSize = 32.0f;  // glyphs are baked at this size and scaled when drawn
    };
    // The ImGui texture id of a custom graphic's texture; null draws it untextured.
    using TextureResolver = std::function<void*(const Asset& texture)>;

    UiImGuiRenderer();
    ~UiImGuiRenderer();
    UiImGuiRenderer(const UiImGuiRenderer&) = delete;
    UiImGuiRenderer& operator=(const UiImGuiRenderer&) = delete;

    // False when the font could not be loaded (ImGui's own font, without Cyrillic, is used then;
    // the reason is in lastError). The world's default atlas is baked along with the given ones.
    bool Setup(ImGuiContext* context, UiWorld* world, const std::vector<std::shared_ptr<SpriteAtlas>>& atlases,
               const Options& options);
    bool Setup(ImGuiContext* context, UiWorld* world, const std::vector<std::shared_ptr<SpriteAtlas>>& atlases = {});
    void SetTextureResolver(TextureResolver resolver);
    const std::string& lastError() const;

    // Into the background draw list of the context's current frame (under ImGui's own windows).
    void Draw(const UiDrawList& list);
    // Into a draw list of the context.
    void Draw(const UiDrawList& list, ImDrawList* target);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
