// render.h: the drawing seam: textures, the renderer interface a backend implements, and
// the draw context nodes draw through. Depends on: geometry.h.
//
// Nodes draw in world (design) units; the draw context maps them to window pixels with the
// director's exact-fit scale, keeps the frame's triangles and clip changes in order, and hands
// them over at the end with consecutive triangles of the same texture and blend as one
// renderer call. Pictures are kept with premultiplied alpha where the renderer can
// blend that way, so scaled pictures get no dark fringes.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A decoded picture: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class Renderer;

/// A picture ready to draw: its size in pixels and the backend's copy (made on first draw).
/// Its pixels may come later: a texture made with a decoder runs it the first time they are
/// needed (its first draw, or image()), so a picture that is never shown is never decoded.
class Texture {
  public:
    /// Yields the pixels (width x height), or nothing when they cannot be had.
    using Decoder = std::function<std::optional<Image>()>;
    explicit Texture(Image image);
    Texture(int width, int height, Decoder decode);
    ~Texture();
    int width() const { return width_; }
    int height() const { return height_; }
    /// The CPU pixels (decoded now if they have not been yet).
    const Image& image() const {
        decodeNow();
        return image_;
    }
    /// Whether the pixels are still to be decoded (or being decoded ahead).
    bool decodePending() const { return static_cast<bool>(decode_) || ahead_.valid(); }
    /// Starts decoding the pixels now on a thread of its own (where there are threads), for
    /// a picture that is sure to be needed soon: its first use then waits only for what is
    /// left of the decode. Does nothing when there is nothing to decode.
    void decodeAhead();
    size_t bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    /// The backend's handle for renderer r (created on demand).
    void* handleFor(Renderer& r);
    /// Frees the CPU pixels once uploaded (keeps the size).
    void dropPixels();
    /// From now on the CPU pixels go as soon as a renderer holds its own copy (pictures that
    /// are loaded from a file: the renderer's copy is all that is drawn).
    void dropPixelsOnUpload() { dropOnUpload_ = true; }

  private:
    void decodeNow() const;

    int width_ = 0, height_ = 0;
    mutable Image image_;
    mutable Decoder decode_;                           // set until the pixels are decoded
    mutable std::future<std::optional<Image>> ahead_;  // a decode under way (decodeAhead)
    Renderer* owner_ = nullptr;
    std::weak_ptr<void> ownerLife_;  // expires with the renderer that made handle_
    void* handle_ = nullptr;
    bool dropOnUpload_ = false;
};

/// Decodes the pictures of these textures that are still to be decoded, side by side on a
/// few threads (the calling one among them) where there are threads, and returns when all
/// are done; a texture listed more than once is decoded once. Their decoders must be safe to
/// run at the same time (those of Assets are).
void decodeTogether(const std::vector<Texture*>& textures);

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

/// What nodes draw through during one frame.
/// One step of a frame as the renderer gets it: triangles of one texture and blend
/// (vertices [first, first + count) of the frame), or a change of clip.
struct DrawCommand {
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    size_t first = 0, count = 0;
    bool setsClip = false;
    std::optional<Rect> clip;
};

/// What a frame is kept in until the draw context hands it over. An engine keeps one from
/// frame to frame, so that a frame reuses the memory of the one before.
struct FrameStorage {
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
    std::vector<Rect> clips;
};

class DrawContext {
  public:
    /// scale: window pixels per design unit on each axis; window: the target's size in
    /// pixels (for the y flip, and to leave out what falls wholly outside it); storage: kept
    /// by the caller across frames (emptied here), or null for the context's own.
    DrawContext(Renderer* renderer, Vec2 scale, Size window, FrameStorage* storage = nullptr);
    ~DrawContext();
    /// A textured quad: the texture's sub-rectangle uvRect (0..1, origin top-left) drawn
    /// over the node-space rectangle rect through nodeToWorld, tinted colour. A quad with no
    /// area, or wholly outside the window or the clip, goes no further than the renderer's
    /// prepare() (see limitDecodes()).
    void drawQuad(Texture* texture, const Affine& nodeToWorld, Rect rect, Rect uvRect,
                  Color4 colour, Blend blend = Blend::Normal);
    /// Triangles in world (design) units; one with no area, or wholly outside the window or
    /// the clip, is left out (and when all are, the texture goes no further than prepare()).
    void drawTriangles(Texture* texture, const std::vector<Vertex>& worldVertices,
                       Blend blend = Blend::Normal);
    /// Clip to a world rectangle (intersected with the current clip) until popClip().
    void pushClip(Rect world);
    void popClip();
    /// Sends everything drawn so far to the renderer, in order: the pictures it needs that
    /// are still to be decoded are decoded first, together (decodeTogether), so a screen's
    /// first frame waits for its largest picture rather than for all of them in turn.
    void flush();
    Vec2 scale() const { return scale_; }
    /// Design units -> window pixels.
    Vec2 toWindow(Vec2 world) const;
    /// Renderer calls made so far (batching figure).
    int drawCalls() const { return drawCalls_; }
    /// Quads and triangles left out so far because nothing of them would show.
    int culled() const { return culled_; }
    /// At most n pictures still to be decoded are made ready for left-out quads in this
    /// frame (the rest in later frames), so a screen's hidden popups do not hold up its first
    /// frame; unlimited when n < 0 (the default).
    void limitDecodes(int n) { decodeBudget_ = n; }
    /// Pictures left for a later frame so far (see limitDecodes()).
    int deferredDecodes() const { return deferred_; }

  private:
    // Whether the window-pixel box x0..x1, y0..y1 has no area or misses the visible area.
    bool hidden(float x0, float x1, float y0, float y1) const;
    // The same for the box around corners (at least one).
    bool hidden(std::initializer_list<Vec2> corners) const;

    // Appends to the last command when it has the same texture and blend; otherwise starts
    // one whose vertices begin at first.
    DrawCommand& drawCommand(Texture* texture, Blend blend, size_t first);
    // A texture whose drawing was left out still gets ready (within the decode budget).
    void leaveOut(Texture* texture);

    Renderer* renderer_;
    Vec2 scale_;
    Size window_;
    FrameStorage own_;
    std::vector<Vertex>& vertices_;
    std::vector<DrawCommand>& commands_;
    std::vector<Rect>& clips_;
    int drawCalls_ = 0;
    int culled_ = 0;
    int decodeBudget_ = -1;
    int deferred_ = 0;
};

}  // namespace engine
