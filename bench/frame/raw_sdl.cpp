// raw_sdl.cpp: frostlark-raw, the renderer floor: a plain SDL2 program that draws the
// pictures, sprites and labels of a recorded screen (draw_list.h) straight through
// SDL_Renderer, one call a sprite, the way a game written without our engine would: an
// upright sprite is SDL_RenderCopyF, a turned one SDL_RenderCopyExF, anything else a
// four-corner SDL_RenderGeometry. Labels are drawn from their text with SDL_ttf (one open font
// a file and weight, set to each label's size; an outline is the text drawn with the font's
// outline under the text itself), other pictures loaded from their files. No engine code is
// linked.
//
//   frostlark-raw --replay FOLDER [--frames N] [--window] [--geometry]
//       draws the recorded frames over and over (N frames in all) and prints the main
//       thread's CPU time a frame: "raw_frame_cpu_median_us V us", "..._p95_us", the CPU
//       time a frame over all its threads: "raw_frame_all_threads_cpu_median_us V us", and
//       the draw calls a frame: "raw_draw_calls_per_frame N calls".
//       --geometry draws every sprite as four corners through SDL_RenderGeometry instead.
//   frostlark-raw --startup FOLDER [--window] [--music FILE]
//       starts up like the game (SDL, optionally the music, the renderer, every picture
//       loaded from its file) and draws the first recorded frame, then waits for a key or
//       the window's close; the benchmark stops it at its first present.
//
// Without --window the renderer is SDL's software renderer on a memory surface (what the
// offscreen runner uses); with --window it is an SDL window with the renderer the desktop
// game asks for (accelerated with vsync, software when there is none).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "draw_list.h"

namespace {

using drawlist::Colour;
using drawlist::Point;

double cpuMicroseconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double threadCpuMicroseconds() {
    return cpuMicroseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Every thread of the process (the renderer's own included).
double processCpuMicroseconds() {
    return cpuMicroseconds(CLOCK_PROCESS_CPUTIME_ID);
}

struct Options {
    std::string mode, folder, music;
    int frames = 600;
    bool window = false;
    bool geometry = false;
};

class RawPainter {
  public:
    RawPainter(SDL_Renderer* r, bool geometry) : r_(r), geometry_(geometry) {}

    bool load(const drawlist::DrawList& list) {
        for (size_t id = 0; id < list.textures.size(); ++id) {
            const std::string& path = list.textures[id];
            const bool label = id < list.texts.size() && !list.texts[id].font.empty();
            SDL_Surface* s = label ? renderText(list.texts[id]) : IMG_Load(path.c_str());
            if (!s) {
                std::fprintf(stderr, "frostlark-raw: %s: %s\n",
                             label ? list.texts[id].font.c_str() : path.c_str(), SDL_GetError());
                return false;
            }
            SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
            sizes_.push_back({s->w, s->h});
            SDL_FreeSurface(s);
            if (!t) return false;
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures_.push_back(t);
        }
        return true;
    }

    ~RawPainter() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    }

    void drawFrame(const drawlist::Frame& frame) {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (const drawlist::Item& item : frame.items) {
            switch (item.kind) {
                case drawlist::Item::Kind::Quad:
                    drawQuad(item.quad);
                    break;
                case drawlist::Item::Kind::Triangles:
                    drawTriangles(item.triangles);
                    break;
                case drawlist::Item::Kind::Clip:
                    if (item.clip.on) {
                        const SDL_Rect c{static_cast<int>(std::lround(item.clip.x)),
                                         static_cast<int>(std::lround(item.clip.y)),
                                         static_cast<int>(std::lround(item.clip.w)),
                                         static_cast<int>(std::lround(item.clip.h))};
                        SDL_RenderSetClipRect(r_, &c);
                    } else {
                        SDL_RenderSetClipRect(r_, nullptr);
                    }
                    break;
            }
        }
        SDL_RenderPresent(r_);
    }

  private:
    static SDL_Color sdlColour(Colour c) { return {c.r, c.g, c.b, c.a}; }

    TTF_Font* fontFor(const std::string& file, bool bold, int pixelSize) {
        TTF_Font*& font = fonts_[{file, bold}];
        if (!font) {
            font = TTF_OpenFont(file.c_str(), pixelSize);
            if (!font) return nullptr;
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        TTF_SetFontSize(font, pixelSize);
        return font;
    }

    // The label's picture: its text, wrapped at its width or its line breaks, over the same
    // text drawn with the outline when it has one.
    SDL_Surface* renderText(const drawlist::Text& t) {
        TTF_Font* font = fontFor(t.font, t.bold, t.pixelSize);
        if (!font) return nullptr;
        const auto render = [&](Colour c) {
            return TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), sdlColour(c),
                                                  static_cast<Uint32>(std::max(0, t.wrap)));
        };
        SDL_Surface* fill = render(t.colour);
        if (!fill || t.outline <= 0) return fill;
        TTF_SetFontOutline(font, t.outline);
        SDL_Surface* outline = render(t.outlineColour);
        TTF_SetFontOutline(font, 0);
        if (!outline) return fill;
        SDL_Rect at{t.outline, t.outline, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, outline, &at);
        SDL_FreeSurface(fill);
        return outline;
    }

    void drawQuad(const drawlist::Quad& q) {
        const Point bl = q.corners[0], br = q.corners[1], tr = q.corners[2], tl = q.corners[3];
        const float ex = br.x - bl.x, ey = br.y - bl.y;  // along the bottom edge
        const float fx = tl.x - bl.x, fy = tl.y - bl.y;  // up the left edge
        const bool upright = std::fabs(ey) < 0.01f && std::fabs(fx) < 0.01f;
        if (geometry_) {
            drawCorners(q, q.texture < 0 ? nullptr : textures_[static_cast<size_t>(q.texture)],
                        q.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            return;
        }
        const SDL_BlendMode blend = q.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (q.texture < 0) {
            if (upright) {
                SDL_SetRenderDrawBlendMode(r_, blend);
                SDL_SetRenderDrawColor(r_, q.colour.r, q.colour.g, q.colour.b, q.colour.a);
                const SDL_FRect d{std::min(bl.x, br.x), std::min(bl.y, tl.y), std::fabs(ex),
                                  std::fabs(fy)};
                SDL_RenderFillRectF(r_, &d);
            } else {
                drawCorners(q, nullptr, blend);
            }
            return;
        }
        SDL_Texture* t = textures_[static_cast<size_t>(q.texture)];
        const auto [tw, th] = sizes_[static_cast<size_t>(q.texture)];
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureColorMod(t, q.colour.r, q.colour.g, q.colour.b);
        SDL_SetTextureAlphaMod(t, q.colour.a);
        const SDL_Rect src{static_cast<int>(std::lround(q.u0 * tw)),
                           static_cast<int>(std::lround(q.v0 * th)),
                           static_cast<int>(std::lround((q.u1 - q.u0) * tw)),
                           static_cast<int>(std::lround((q.v1 - q.v0) * th))};
        if (upright) {
            const SDL_FRect d{std::min(bl.x, br.x), std::min(bl.y, tl.y), std::fabs(ex),
                              std::fabs(fy)};
            const int flip = (ex < 0 ? SDL_FLIP_HORIZONTAL : 0) | (fy > 0 ? SDL_FLIP_VERTICAL : 0);
            if (flip == 0) {
                SDL_RenderCopyF(r_, t, &src, &d);
            } else {
                SDL_RenderCopyExF(r_, t, &src, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            }
            return;
        }
        const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
        const bool square = w > 0 && h > 0 && std::fabs(ex * fx + ey * fy) < 0.01f * w * h;
        if (!square) {
            drawCorners(q, t, blend);
            return;
        }
        // Turned clockwise on screen by angle: the bottom edge runs along (cos, sin) and the
        // left edge up along (sin, -cos); the other way up it is flipped.
        const double angle = std::atan2(ey, ex);
        const bool flipped = fx * std::sin(angle) - fy * std::cos(angle) < 0;
        const float cx = (bl.x + tr.x) / 2, cy = (bl.y + tr.y) / 2;
        const SDL_FRect d{cx - w / 2, cy - h / 2, w, h};
        SDL_RenderCopyExF(r_, t, &src, &d, angle * 180.0 / M_PI, nullptr,
                          flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    void drawCorners(const drawlist::Quad& q, SDL_Texture* t, SDL_BlendMode blend) {
        const SDL_Color c = sdlColour(q.colour);
        const SDL_Vertex v[4] = {
            {{q.corners[0].x, q.corners[0].y}, c, {q.u0, q.v1}},
            {{q.corners[1].x, q.corners[1].y}, c, {q.u1, q.v1}},
            {{q.corners[2].x, q.corners[2].y}, c, {q.u1, q.v0}},
            {{q.corners[3].x, q.corners[3].y}, c, {q.u0, q.v0}},
        };
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        if (t) {
            SDL_SetTextureBlendMode(t, blend);
        } else {
            SDL_SetRenderDrawBlendMode(r_, blend);
        }
        SDL_RenderGeometry(r_, t, v, 4, kIndices, 6);
    }

    void drawTriangles(const drawlist::Triangles& tri) {
        SDL_Texture* t = tri.texture < 0 ? nullptr : textures_[static_cast<size_t>(tri.texture)];
        const SDL_BlendMode blend = tri.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        scratch_.clear();
        for (const drawlist::LooseVertex& v : tri.vertices)
            scratch_.push_back(
                {{v.position.x, v.position.y}, sdlColour(v.colour), {v.uv.x, v.uv.y}});
        if (t) {
            SDL_SetTextureBlendMode(t, blend);
        } else {
            SDL_SetRenderDrawBlendMode(r_, blend);
        }
        SDL_RenderGeometry(r_, t, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
    }

    SDL_Renderer* r_;
    bool geometry_;
    std::vector<SDL_Texture*> textures_;
    std::vector<std::pair<int, int>> sizes_;
    std::vector<SDL_Vertex> scratch_;
    std::map<std::pair<std::string, bool>, TTF_Font*> fonts_;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--replay" || a == "--startup") {
            o.mode = a.substr(2);
            const char* v = next();
            if (!v) return false;
            o.folder = v;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v) return false;
            o.frames = std::max(1, std::atoi(v));
        } else if (a == "--music") {
            const char* v = next();
            if (!v) return false;
            o.music = v;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--geometry") {
            o.geometry = true;
        } else {
            return false;
        }
    }
    return !o.mode.empty();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: frostlark-raw --replay FOLDER [--frames N] [--window]\n"
                     "       frostlark-raw --startup FOLDER [--window] [--music FILE]\n");
        return 2;
    }
    if (!o.window) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER |
                           (o.music.empty() ? 0u : static_cast<Uint32>(SDL_INIT_AUDIO));
    if (SDL_Init(systems) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "frostlark-raw: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Music* music = nullptr;
    if (!o.music.empty() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        music = Mix_LoadMUS(o.music.c_str());
        if (music) Mix_PlayMusic(music, -1);
    }

    drawlist::DrawList list;
    std::string error;
    if (!drawlist::read(o.folder, list, &error) || list.frames.empty()) {
        std::fprintf(stderr, "frostlark-raw: %s\n", error.empty() ? "no frames" : error.c_str());
        return 1;
    }

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (o.window) {
        window = SDL_CreateWindow("Frostlark raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  list.width, list.height, SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) {
            renderer = SDL_CreateRenderer(window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    } else {
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) {
        std::fprintf(stderr, "frostlark-raw: no renderer: %s\n", SDL_GetError());
        return 1;
    }

    int status = 0;
    {
        RawPainter painter(renderer, o.geometry);
        if (!painter.load(list)) {
            status = 1;
        } else if (o.mode == "startup") {
            SDL_PumpEvents();
            painter.drawFrame(list.frames.front());
            // Stays up like a game until closed (the benchmark ends it at the first present).
            for (bool done = false; !done && o.window;) {
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN) done = true;
                painter.drawFrame(list.frames.front());
            }
        } else {
            std::vector<double> costs, allThreads;
            costs.reserve(static_cast<size_t>(o.frames));
            allThreads.reserve(static_cast<size_t>(o.frames));
            for (int i = 0; i < o.frames; ++i) {
                const double p0 = processCpuMicroseconds();
                const double t0 = threadCpuMicroseconds();
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                }
                painter.drawFrame(list.frames[static_cast<size_t>(i) % list.frames.size()]);
                costs.push_back(threadCpuMicroseconds() - t0);
                allThreads.push_back(processCpuMicroseconds() - p0);
            }
            size_t items = 0;
            for (const drawlist::Frame& f : list.frames)
                for (const drawlist::Item& item : f.items)
                    items += item.kind == drawlist::Item::Kind::Clip ? 0 : 1;
            std::printf("raw_frame_cpu_median_us %.1f us\n", percentile(costs, 0.5));
            std::printf("raw_draw_calls_per_frame %.1f calls\n",
                        static_cast<double>(items) / static_cast<double>(list.frames.size()));
            std::printf("raw_frame_cpu_p95_us %.1f us\n", percentile(costs, 0.95));
            std::printf("raw_frame_all_threads_cpu_median_us %.1f us\n",
                        percentile(allThreads, 0.5));
        }
    }
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (music) Mix_FreeMusic(music);
    if (!o.music.empty()) Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return status;
}
