// sdl_renderer.cpp: the render seam on SDL_Renderer: textures from RGBA pictures, batched
// triangles through SDL_RenderGeometry, clipping, read-back. Picture files are read and
// written in sdl_image_decode.cpp.
//
// Batching: on GPU renderers small pictures (labels, buttons, stars, hidden objects) share
// atlas pages, so a run of drawings of different pictures is one texture, and consecutive
// triangles on one texture in one blend go to SDL as one call; the driver's cost is mostly
// per draw, not per triangle.
//
// Blending: GPU renderers get premultiplied pictures and the blend ONE, ONE_MINUS_SRC_ALPHA,
// so linear filtering of scaled pictures gives no dark fringes; renderers that cannot compose
// custom blend modes (the software renderer) get straight alpha and SDL_BLENDMODE_BLEND.
#include "engine/sdl_renderer.h"

#include <SDL.h>  // SDL_Renderer, SDL_RenderGeometry, surfaces

#include <algorithm>  // clamp of texture coordinates
#include <cmath>      // lround for the clip rectangle
#include <cstring>    // memcpy of surface rows
#include <memory>     // the handle while it is made
#include <unordered_set>
#include <vector>

#include "engine/atlas.h"

namespace engine {

namespace {

// Pictures up to this size (each side) share atlas pages on GPU renderers.
constexpr int kAtlasPage = 2048;
constexpr int kAtlasLargest = 400;
constexpr int kGutter = 1;  // edge pixels repeated around a picture in a page

// What a texture handle points to: the picture's own SDL texture, or a place in an atlas page
// (its texture coordinates map into that place).
struct Handle {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;             // the picture's own size in pixels
    int page = -1;                         // atlas page, -1 = its own texture
    ShelfPacker::Place place;              // in the page, gutter included
    float u0 = 0, v0 = 0, us = 1, vs = 1;  // texture coordinate -> page coordinate
    // Until it moves into a page: its pixels as uploaded (gutter included) and the frame it
    // was made in.
    std::vector<uint8_t> staged;
    uint64_t madeInFrame = 0;
};

class SdlRenderer final : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* r, bool premultiplied, AtlasUse atlas)
        : r_(r), premultiplied_(premultiplied) {
        premulBlend_ = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        premulAdd_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        if (premultiplied_ && !supportsCustomBlend()) premultiplied_ = false;
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        // The software renderer reports no largest size.
        const bool roomy = software_ || (info.max_texture_width >= kAtlasPage &&
                                         info.max_texture_height >= kAtlasPage);
        atlas_ = roomy && (atlas == AtlasUse::Always || (atlas == AtlasUse::GpuOnly && !software_));
    }

    ~SdlRenderer() override {
        // Pictures that outlive the renderer no longer reach it: their handles go with it.
        for (Handle* h : handles_) {
            if (h->page < 0 && h->texture) SDL_DestroyTexture(h->texture);
            delete h;
        }
        for (Page& p : pages_)
            if (p.texture) SDL_DestroyTexture(p.texture);
    }

    Size outputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    void* createTextureHandle(const Image& image) override {
        if (image.width <= 0 || image.height <= 0 ||
            image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
            return nullptr;
        const bool small = atlas_ && image.width <= kAtlasLargest && image.height <= kAtlasLargest;
        // Its own texture first, also for a small picture: a picture made while the frame is
        // being drawn cannot go into a page this frame's drawing already uses (the driver
        // would have to finish that drawing first); it moves into a page at a frame's start
        // once it has lasted a whole frame (a label that changes every frame never does).
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        if (!t) return nullptr;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        auto h = std::make_unique<Handle>();
        h->texture = t;
        h->width = image.width;
        h->height = image.height;
        if (small) {
            std::vector<uint8_t> px = withGutter(image);
            if (premultiplied_) premultiply(px.data(), px.size());
            const int stride = (image.width + 2 * kGutter) * 4;
            SDL_UpdateTexture(t, nullptr, px.data() + stride * kGutter + kGutter * 4, stride);
            h->staged = std::move(px);
            h->madeInFrame = frame_;
            staged_.push_back(h.get());
        } else {
            upload(t, image);
        }
        handles_.insert(h.get());
        return h.release();
    }

    void destroyTextureHandle(void* handle) override {
        if (!handle) return;
        std::unique_ptr<Handle> h(static_cast<Handle*>(handle));
        handles_.erase(h.get());
        if (pendingTexture_ == h->texture) flushPending();
        if (!h->staged.empty()) std::erase(staged_, h.get());
        if (h->page >= 0) {
            --atlasPictures_;
            Page& p = pages_[static_cast<size_t>(h->page)];
            p.packer.release(h->place);
            // A page nothing is left in goes (the first one stays for the next screen).
            if (p.packer.empty() && h->page > 0 && p.texture) {
                SDL_DestroyTexture(p.texture);
                p.texture = nullptr;
            }
        } else if (h->texture) {
            SDL_DestroyTexture(h->texture);
        }
    }

    void beginFrame(Color4 clear) override {
        ++frame_;
        draws_ = 0;
        moveStagedIntoPages();
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(r_);
    }

    void setClip(std::optional<Rect> px) override {
        flushPending();
        clip_ = px;
        if (!px) {
            SDL_RenderSetClipRect(r_, nullptr);
            return;
        }
        const long x0 = std::lround(px->minX()), x1 = std::lround(px->maxX());
        const long y0 = std::lround(px->minY()), y1 = std::lround(px->maxY());
        // SDL treats an empty rectangle as "no clip"; the draw context drops drawing under an
        // empty clip, so a 1-pixel-off-screen rectangle is a safe stand-in here.
        SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                   static_cast<int>(y1 - y0)};
        if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
        SDL_RenderSetClipRect(r_, &r);
    }

    void drawTriangles(Texture* texture, const Vertex* vertices, int count, Blend blend) override {
        if (count < 3) return;
        count -= count % 3;
        const Handle* h = nullptr;
        if (texture) {
            h = static_cast<const Handle*>(texture->handleFor(*this));
            if (!h) return;
        }
        SDL_Texture* t = h ? h->texture : nullptr;
        const SDL_BlendMode mode = blendMode(blend);
        if (software_) {
            verts_.clear();
            appendVertices(verts_, vertices, count, h);
            if (t) {
                SDL_SetTextureBlendMode(t, mode);
            } else {
                SDL_SetRenderDrawBlendMode(r_, mode);
            }
            drawSoftware(t, count);
            return;
        }
        // GPU renderers: consecutive triangles on one texture (an atlas page holds many
        // pictures) in one blend go to SDL as one call.
        if (!pending_.empty() && (t != pendingTexture_ || mode != pendingBlend_)) flushPending();
        pendingTexture_ = t;
        pendingBlend_ = mode;
        appendVertices(pending_, vertices, count, h);
    }

    void endFrame() override {
        flushPending();
        lastFrameDraws_ = draws_;
        SDL_RenderPresent(r_);
    }

    RenderStats stats() const override {
        RenderStats s;
        s.lastFrameDraws = lastFrameDraws_;
        s.atlasPictures = atlasPictures_;
        for (const Page& p : pages_) s.atlasPages += p.texture ? 1 : 0;
        return s;
    }

    bool readPixels(Image& out) override {
        flushPending();
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        out.width = w;
        out.height = h;
        out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
        SDL_RenderSetClipRect(r_, nullptr);
        return SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) ==
               0;
    }

  private:
    struct Page {
        SDL_Texture* texture = nullptr;
        ShelfPacker packer{kAtlasPage};
    };

    SDL_BlendMode blendMode(Blend b) const {
        if (premultiplied_) return b == Blend::Additive ? premulAdd_ : premulBlend_;
        return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }

    // Uploads a picture to its own texture: as it is when nothing needs premultiplying (an
    // opaque picture, straight alpha), else premultiplied a band of rows at a time through a
    // small buffer (a screen background would otherwise be copied whole once more).
    void upload(SDL_Texture* t, const Image& image) {
        const size_t rowBytes = static_cast<size_t>(image.width) * 4;
        bool opaque = true;
        for (size_t i = 3; opaque && i < image.rgba.size(); i += 4) opaque = image.rgba[i] == 255;
        if (!premultiplied_ || opaque) {
            SDL_UpdateTexture(t, nullptr, image.rgba.data(), static_cast<int>(rowBytes));
            return;
        }
        const int band = std::max(1, static_cast<int>((256 * 1024) / rowBytes));
        for (int y = 0; y < image.height; y += band) {
            const int rows = std::min(band, image.height - y);
            const uint8_t* from = image.rgba.data() + static_cast<size_t>(y) * rowBytes;
            scratch_.assign(from, from + static_cast<size_t>(rows) * rowBytes);
            premultiply(scratch_.data(), scratch_.size());
            const SDL_Rect at{0, y, image.width, rows};
            SDL_UpdateTexture(t, &at, scratch_.data(), static_cast<int>(rowBytes));
        }
    }

    static void premultiply(uint8_t* px, size_t bytes) {
        for (size_t i = 0; i + 3 < bytes; i += 4) {
            const unsigned a = px[i + 3];
            if (a == 255) continue;
            px[i] = static_cast<uint8_t>((px[i] * a + 127) / 255);
            px[i + 1] = static_cast<uint8_t>((px[i + 1] * a + 127) / 255);
            px[i + 2] = static_cast<uint8_t>((px[i + 2] * a + 127) / 255);
        }
    }

    // The picture with its edge pixels repeated once around it: linear filtering at the
    // picture's border then reads what it would at the edge of a texture of its own.
    static std::vector<uint8_t> withGutter(const Image& image) {
        const int w = image.width, h = image.height;
        const int gw = w + 2 * kGutter, gh = h + 2 * kGutter;
        std::vector<uint8_t> out(static_cast<size_t>(gw) * gh * 4);
        for (int y = 0; y < gh; ++y) {
            const int sy = std::clamp(y - kGutter, 0, h - 1);
            const uint8_t* src = image.rgba.data() + static_cast<size_t>(sy) * w * 4;
            uint8_t* dst = out.data() + static_cast<size_t>(y) * gw * 4;
            std::memcpy(dst + kGutter * 4, src, static_cast<size_t>(w) * 4);
            for (int g = 0; g < kGutter; ++g) {
                std::memcpy(dst + g * 4, src, 4);
                std::memcpy(dst + (kGutter + w + g) * 4, src + (w - 1) * 4, 4);
            }
        }
        return out;
    }

    // Staged pictures that have lasted a whole frame move into atlas pages (nothing of this
    // frame is drawn yet, so no page is in use). One that finds no room keeps its own texture.
    void moveStagedIntoPages() {
        if (staged_.empty()) return;
        std::vector<Handle*> waiting;
        for (Handle* h : staged_) {
            if (h->madeInFrame + 1 >= frame_) {
                waiting.push_back(h);
                continue;
            }
            const int gw = h->width + 2 * kGutter, gh = h->height + 2 * kGutter;
            if (place(*h, gw, gh)) {
                Page& p = pages_[static_cast<size_t>(h->page)];
                const SDL_Rect at{h->place.x, h->place.y, gw, gh};
                SDL_UpdateTexture(p.texture, &at, h->staged.data(), gw * 4);
                SDL_DestroyTexture(h->texture);
                h->texture = p.texture;
                const auto side = static_cast<float>(kAtlasPage);
                h->u0 = static_cast<float>(h->place.x + kGutter) / side;
                h->v0 = static_cast<float>(h->place.y + kGutter) / side;
                h->us = static_cast<float>(h->width) / side;
                h->vs = static_cast<float>(h->height) / side;
                ++atlasPictures_;
            }
            h->staged.clear();
            h->staged.shrink_to_fit();
        }
        staged_ = std::move(waiting);
    }

    // Finds h a place of w x h pixels in a page (a new page when none has room).
    bool place(Handle& h, int w, int hgt) {
        for (size_t i = 0; i <= pages_.size(); ++i) {
            if (i == pages_.size()) pages_.emplace_back();
            Page& p = pages_[i];
            if (!p.texture) {
                p.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              kAtlasPage, kAtlasPage);
                if (!p.texture) return false;
                SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
            }
            if (auto at = p.packer.allocate(w, hgt)) {
                h.page = static_cast<int>(i);
                h.place = *at;
                return true;
            }
        }
        return false;
    }

    // Appends count vertices in SDL's form to out: colours premultiplied where blending is,
    // texture coordinates into the picture's place.
    void appendVertices(std::vector<SDL_Vertex>& out, const Vertex* vertices, int count,
                        const Handle* h) const {
        const float u0 = h ? h->u0 : 0, v0 = h ? h->v0 : 0;
        const float us = h ? h->us : 1, vs = h ? h->vs : 1;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(count));
        SDL_Vertex* dst = out.data() + at;
        for (int i = 0; i < count; ++i) {
            const Vertex& v = vertices[i];
            SDL_Vertex& o = dst[i];
            o.position = {v.position.x, v.position.y};
            // SDL refuses the whole call for a coordinate outside 0..1 (rounding gives -0.0001).
            o.tex_coord = {u0 + std::clamp(v.uv.x, 0.0f, 1.0f) * us,
                           v0 + std::clamp(v.uv.y, 0.0f, 1.0f) * vs};
            if (premultiplied_ && v.color.a != 255) {
                const unsigned a = v.color.a;
                o.color = {static_cast<uint8_t>((v.color.r * a + 127) / 255),
                           static_cast<uint8_t>((v.color.g * a + 127) / 255),
                           static_cast<uint8_t>((v.color.b * a + 127) / 255), v.color.a};
            } else {
                o.color = {v.color.r, v.color.g, v.color.b, v.color.a};
            }
        }
    }

    void flushPending() {
        if (pending_.empty()) return;
        if (pendingTexture_) {
            SDL_SetTextureBlendMode(pendingTexture_, pendingBlend_);
        } else {
            SDL_SetRenderDrawBlendMode(r_, pendingBlend_);
        }
        SDL_RenderGeometry(r_, pendingTexture_, pending_.data(), static_cast<int>(pending_.size()),
                           nullptr, 0);
        ++draws_;
        pending_.clear();
    }

    // SDL's software triangle rasteriser maps a large picture (a screen background, the
    // play screen's scene) with a shift between the two triangles of its quad: a seam along
    // the diagonal, one half showing another part of the picture. So on that renderer every
    // axis-aligned quad of the draw context (bl, br, tr, bl, tr, tl) is cut down to the
    // target and the clip rectangle, its texture rectangle following, and drawn as one
    // scaled copy; other triangles (rotated sprites, particles, radial progress) still go
    // through SDL_RenderGeometry, in their order.
    void drawSoftware(SDL_Texture* t, int count) {
        const Size out = outputSize();
        float bx0 = 0, by0 = 0, bx1 = out.width, by1 = out.height;
        if (clip_) {
            bx0 = std::max(bx0, clip_->minX());
            by0 = std::max(by0, clip_->minY());
            bx1 = std::min(bx1, clip_->maxX());
            by1 = std::min(by1, clip_->maxY());
        }
        int tw = 0, th = 0;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        int runStart = 0;  // first vertex of the triangles not yet drawn
        const auto drawRun = [&](int end) {
            if (end <= runStart) return;
            SDL_RenderGeometry(r_, t, verts_.data() + runStart, end - runStart, nullptr, 0);
            ++draws_;
        };
        for (int i = 0; i < count;) {
            const SDL_Vertex* q = verts_.data() + i;
            if (!(i + 6 <= count && isQuad(q))) {
                i += 3;
                continue;
            }
            drawRun(i);
            float x0 = q[0].position.x, x1 = q[1].position.x;
            float u0 = q[0].tex_coord.x, u1 = q[1].tex_coord.x;
            float yt = q[2].position.y, yb = q[0].position.y;
            float vt = q[2].tex_coord.y, vb = q[0].tex_coord.y;
            if (cutSpan(x0, x1, u0, u1, bx0, bx1) && cutSpan(yt, yb, vt, vb, by0, by1))
                copyQuad(t, tw, th, q[0].color, x0, x1, u0, u1, yt, yb, vt, vb);
            i += 6;
            runStart = i;
        }
        drawRun(count);
    }

    // One quad as a scaled copy: x0..x1 and yt..yb in window pixels, u and v in 0..1 (a
    // reversed pair flips the picture).
    void copyQuad(SDL_Texture* t, int tw, int th, SDL_Color c, float x0, float x1, float u0,
                  float u1, float yt, float yb, float vt, float vb) {
        const SDL_FRect dst{std::min(x0, x1), std::min(yt, yb), std::fabs(x1 - x0),
                            std::fabs(yb - yt)};
        ++draws_;
        if (!t) {
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        const int flip = ((u0 > u1) != (x0 > x1) ? SDL_FLIP_HORIZONTAL : 0) |
                         ((vt > vb) != (yt > yb) ? SDL_FLIP_VERTICAL : 0);
        const float su0 = std::min(u0, u1) * static_cast<float>(tw);
        const float su1 = std::max(u0, u1) * static_cast<float>(tw);
        const float sv0 = std::min(vt, vb) * static_cast<float>(th);
        const float sv1 = std::max(vt, vb) * static_cast<float>(th);
        SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)), 0, 0};
        src.w = std::max(1, static_cast<int>(std::lround(su1)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(sv1)) - src.y);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_RenderCopyExF(r_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }

    // The draw context's quad: two triangles bl, br, tr and bl, tr, tl, axis-aligned, one
    // colour, not empty.
    static bool isQuad(const SDL_Vertex* q) {
        return sameVertex(q[0], q[3]) && sameVertex(q[2], q[4]) &&
               q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
               q[2].position.y == q[5].position.y && q[5].position.x == q[0].position.x &&
               q[0].tex_coord.y == q[1].tex_coord.y && q[1].tex_coord.x == q[2].tex_coord.x &&
               q[2].tex_coord.y == q[5].tex_coord.y && q[5].tex_coord.x == q[0].tex_coord.x &&
               q[0].position.x != q[1].position.x && q[0].position.y != q[5].position.y &&
               sameColour(q[0], q[1]) && sameColour(q[0], q[2]) && sameColour(q[0], q[5]);
    }

    static bool sameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a;
    }

    static bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y &&
               a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
    }

    // Narrows the span a..b (either order) to lo..hi, moving its texture coordinates ta..tb
    // along; false when nothing is left.
    static bool cutSpan(float& a, float& b, float& ta, float& tb, float lo, float hi) {
        const float from = a, to = b, tFrom = ta, tTo = tb;
        const float len = to - from;
        const auto at = [&](float p) { return tFrom + (tTo - tFrom) * ((p - from) / len); };
        const float mn = std::min(from, to), mx = std::max(from, to);
        if (mx <= lo || mn >= hi) return false;
        if (mn < lo) (from < to ? a : b) = lo;
        if (mx > hi) (from < to ? b : a) = hi;
        ta = at(a);
        tb = at(b);
        return true;
    }

    // Whether the renderer accepts a composed blend mode on a texture.
    bool supportsCustomBlend() {
        SDL_Texture* t =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (!t) return false;
        const bool ok = SDL_SetTextureBlendMode(t, premulBlend_) == 0;
        SDL_DestroyTexture(t);
        return ok;
    }

    SDL_Renderer* r_;
    bool premultiplied_;
    SDL_BlendMode premulBlend_;
    SDL_BlendMode premulAdd_;
    std::vector<uint8_t> scratch_;     // a band of premultiplied rows on their way up
    std::vector<SDL_Vertex> verts_;    // the software path's vertices of one call
    std::vector<SDL_Vertex> pending_;  // GPU path: triangles not yet handed to SDL
    SDL_Texture* pendingTexture_ = nullptr;
    SDL_BlendMode pendingBlend_ = SDL_BLENDMODE_NONE;
    std::optional<Rect> clip_;  // window pixels, as last set
    bool software_ = false;     // SDL's software renderer: quads drawn as copies
    bool atlas_ = false;        // small pictures share pages
    std::vector<Page> pages_;
    std::vector<Handle*> staged_;          // small pictures still on their own texture
    std::unordered_set<Handle*> handles_;  // every handle made and not yet given back
    uint64_t frame_ = 0;                   // frames begun
    int atlasPictures_ = 0;
    int draws_ = 0;  // SDL draw calls this frame
    int lastFrameDraws_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* renderer, bool premultiplied,
                                            AtlasUse atlas) {
    if (!renderer) return nullptr;
    return std::make_unique<SdlRenderer>(renderer, premultiplied, atlas);
}

}  // namespace engine
