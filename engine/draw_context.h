// draw_context.h: what nodes draw through during one frame.
//
// Nodes draw in world (design) units; the draw context maps them to window pixels with the
// director's exact-fit scale, keeps the frame's triangles and clip changes in order, and hands
// them over at the end with consecutive triangles of the same texture and blend as one
// renderer call.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace engine {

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

/// What nodes draw through during one frame.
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
    /// prepare() (see limitDecodes()). A texture with a half-size copy is drawn from the copy
    /// where it shows at more than a quarter of its size and at most half of it.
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
