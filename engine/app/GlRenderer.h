#pragma once
// Draws a render world with OpenGL 3.3 core: each enabled camera in depth order, its culling
// mask respected, meshes lit by directional, point and spot lights with the material colour,
// ambient light and fog; particles as billboards; the frame's debug lines. The engine is
// left-handed: the view matrix flips Z for OpenGL, and front faces wind clockwise.
// Needs a current GL context for every call.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RenderWorld;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders; false with the reason when the context cannot.
    bool Init(std::string* error);
    // Frees the GL objects (call while the context is still current).
    void Shutdown();
    // Draws into the default framebuffer of width x height pixels, through a multisampled
    // buffer when samples > 0.
    void Render(RenderWorld& world, int width, int height, int samples);
    const std::string& rendererName() const { return rendererName_; }

    // Reads the back buffer (call before the swap) and writes it as PNG, top row first.
    static bool SaveBackBufferPng(const std::string& path, int width, int height, std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string rendererName_;
};

}  // namespace Engine
