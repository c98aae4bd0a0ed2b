// renderer.h: the interface a drawing backend implements (the offscreen runner's software
// renderer, the window's SDL renderer), what it is handed (window-pixel vertices, blends)
// and what it reports.
//
// Pictures are kept with premultiplied alpha where the renderer can blend that way, so
// scaled pictures get no dark fringes.
#pragma once

#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

/// A vertex in window pixels (origin top-left), with colour and texture coordinates 0..1.
struct Vertex {
    Vec2 position;
    Color4 color;
    Vec2 uv;
};

enum class Blend { Normal, Additive };

/// What a renderer did, for benchmarks and tests.
struct RenderStats {
    int lastFrameDraws = 0;  // draw calls it made to its backend in the last finished frame
    int atlasPictures = 0;   // pictures now held in shared atlas pages
    int atlasPages = 0;      // atlas pages now held
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual Size outputSize() const = 0;
    virtual void* createTextureHandle(const Image& image) = 0;
    virtual void destroyTextureHandle(void* handle) = 0;
    virtual void beginFrame(Color4 clear) = 0;
    /// Clip to a window-pixel rectangle (origin top-left), or none.
    virtual void setClip(std::optional<Rect> windowPixels) = 0;
    /// Triangles (count a multiple of 3); texture null = untextured colour.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count,
                               Blend blend) = 0;
    virtual void endFrame() = 0;
    /// Makes sure texture is ready to draw (decoded and uploaded) without drawing it: the
    /// draw context calls this for a picture it leaves out because nothing of it would show,
    /// so a picture still gets ready when its node first draws, not when it first shows.
    virtual void prepare(Texture& texture) { texture.handleFor(*this); }
    /// The last frame's pixels (RGBA, rows top to bottom); false if unsupported.
    virtual bool readPixels(Image& out) = 0;
    virtual RenderStats stats() const { return {}; }

    /// Expires when this renderer is destroyed, so a texture outliving it never hands its
    /// handle back to a dead renderer.
    std::weak_ptr<void> lifeToken() const { return life_; }

  private:
    std::shared_ptr<void> life_ = std::make_shared<int>(0);
};

}  // namespace engine
