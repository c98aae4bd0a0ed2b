// frame_bench.cpp: frostlark-bench, the game's speed and memory figures against their
// targets, one "name value unit" line each (a target, its ratio and "ok" or "MISS" follow
// where there is one). Sections (all by default, or those named with --only):
//   screens  main-thread CPU of one frame (update, draw submission, the renderer's flush) on
//            the main menu, the level select, the play screen of a 30-object snow scene
//            zoomed in and the result popup with its particles, against the 8.33 ms frame;
//            each screen is recorded (draw_list.h) and drawn again by frostlark-raw, the raw
//            SDL program, in the same run, for the ratio engine / raw. Play-screen memory
//            (RSS, texture bytes) and whether its textures go with it.
//            Each frame's CPU is counted twice: on the main thread, and over all threads of
//            the process (the renderer's own threads included: Mesa's rasteriser draws there).
//   play     the play screen as it loads its scene picture now and as it did before (the
//            JPEG through SDL_image's surface, no half-size copy), by turns in one run: the
//            frame at 1x and zoomed in over all threads, and the peak memory across a zoom.
//   builds   PlayArea for a 30-object scene (cold, and replayed with the picture cached),
//            the scene picture's decode, LevelScreen with all 3500 levels starred; cold and
//            warm builds of all 35 scenes' play screens, now and as before, by turns.
//   store    a durable flush of 3600 keys, 3500 reads.
//   startup  process start to the first main-menu frame on screen, and the RSS then, for
//            the offscreen runner and frostlark-raw (software renderer in memory) and, with
//            a display, for the desktop game and frostlark-raw in a window.
// --window draws the screens in an SDL window (needs a display, e.g. Xvfb) with the
// renderer the desktop game uses instead of the software renderer in memory.
// --quick runs a few frames only (the smoke test).
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "state/globals.h"
#include "state/stored_keys.h"
#include "draw_list.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/sdl_image_decode.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "host/host_names.h"
#include "menus/level_screen.h"
#include "platforms/desktop/desktop_platform.h"
#include "platforms/offscreen/offscreen_platform.h"
#include "platforms/offscreen/sim_host.h"
#include "play/play_area.h"
#include "ui/pan_zoom_layer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 120.0;
constexpr double kBudgetMicroseconds = 1e6 / 120.0;
constexpr int kSnowSceneLevel = 28;  // scene 28: the ski slope, 30 objects, falling snow
constexpr float kZoom = 2.0f;
constexpr int kFadeFrames = 70;    // a 0.5 s fade between screens, and a little more
constexpr int kPopupFrames = 180;  // the result popup grows in after 1 s, in 0.25 s

struct Settings {
    bool window = false;
    bool quick = false;
    std::set<std::string> only;
    fs::path work;  // scratch folder (recordings, stores)
    bool wants(const std::string& section) const { return only.empty() || only.count(section); }
    int frames(int n) const { return quick ? std::max(2, n / 60) : n; }
};

// --- figures --------------------------------------------------------------------------------

int g_misses = 0;    // figures over their targets
int g_failures = 0;  // measurements that could not be made (the exit status says so)

void figure(const std::string& name, double value, const char* unit) {
    std::printf("%s %.3f %s\n", name.c_str(), value, unit);
    std::fflush(stdout);
}

/// A figure with an upper limit: prints the ratio value / limit and ok or MISS.
void limited(const std::string& name, double value, const char* unit, double limit) {
    const double ratio = limit > 0 ? value / limit : 0;
    const bool ok = value <= limit;
    if (!ok) ++g_misses;
    std::printf("%s %.3f %s target<=%g ratio %.3f %s\n", name.c_str(), value, unit, limit, ratio,
                ok ? "ok" : "MISS");
    std::fflush(stdout);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

double threadCpuMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

/// CPU time of every thread of this process so far.
double processCpuMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double wallMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double timeMicroseconds(const std::function<void()>& fn) {
    const double t0 = wallMicroseconds();
    fn();
    return wallMicroseconds() - t0;
}

/// A field of /proc/self/status in MB (VmRSS: resident now, VmHWM: the peak).
double statusMegabytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atof(line.c_str() + n + 1) / 1024.0;
    return 0;
}

/// The resident memory of this process in MB.
double residentMegabytes() {
    return statusMegabytes("VmRSS");
}

/// From now on the peak resident memory (VmHWM) counts from the resident memory now.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Smallest, median and largest of a few runs, as one line "name min median max unit".
void spread(const std::string& name, std::vector<double> v, const char* unit) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%s %.3f %s min %.3f max %.3f of %zu\n", name.c_str(), percentile(v, 0.5), unit,
                v.front(), v.back(), v.size());
    std::fflush(stdout);
}

/// A store file and its previous generation, so the next start is a first start.
void removeStore(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", ".prev"}) fs::remove(file.string() + suffix, ec);
}

// --- recording what the engine draws --------------------------------------------------------

/// Passes every call to the real renderer and, while a recording is open, writes the
/// frames to a draw list: pictures by their file, other textures (labels, particle dots) as
/// PNG, and a label's picture also by its text and font, as describe tells them.
class RecordingRenderer final : public engine::Renderer {
  public:
    using Describe = std::function<std::optional<drawlist::Text>(const engine::Texture*)>;
    void wrap(engine::Renderer* inner) { inner_ = inner; }
    void setDescribe(Describe d) { describe_ = std::move(d); }
    engine::Renderer* inner() const { return inner_; }

    void start(const fs::path& folder) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        folder_ = folder;
        ids_.clear();
        out_.open(folder / "draws.txt");
        const engine::Size s = inner_->outputSize();
        out_ << "size " << std::lround(s.width) << ' ' << std::lround(s.height) << '\n';
    }
    void stop() { out_.close(); }

    engine::Size outputSize() const override { return inner_->outputSize(); }
    void* createTextureHandle(const engine::Image& image) override {
        return inner_->createTextureHandle(image);
    }
    void destroyTextureHandle(void* handle) override { inner_->destroyTextureHandle(handle); }
    void prepare(engine::Texture& texture) override { inner_->prepare(texture); }
    void beginFrame(engine::Color4 clear) override {
        if (out_.is_open()) out_ << "frame\n";
        timed([&] { inner_->beginFrame(clear); });
    }
    void setClip(std::optional<engine::Rect> px) override {
        if (out_.is_open()) {
            if (px) {
                out_ << "clip " << px->origin.x << ' ' << px->origin.y << ' ' << px->size.width
                     << ' ' << px->size.height << '\n';
            } else {
                out_ << "clip none\n";
            }
        }
        timed([&] { inner_->setClip(px); });
    }
    void drawTriangles(engine::Texture* texture, const engine::Vertex* v, int count,
                       engine::Blend blend) override {
        if (out_.is_open()) record(texture, v, count, blend);
        timed([&] { inner_->drawTriangles(texture, v, count, blend); });
    }
    void endFrame() override {
        timed([&] { inner_->endFrame(); });
    }
    /// Whether each call into the real renderer is timed. Reading the thread's CPU clock is a
    /// system call, a few hundred of them a frame add up, so frame costs are measured with
    /// this off and only the split between the engine and the backend with it on.
    void setTiming(bool on) { timing_ = on; }
    /// Main-thread CPU spent inside the real renderer (SDL and the driver) since the last call.
    double takeBackendMicroseconds() { return std::exchange(backendUs_, 0.0); }
    bool readPixels(engine::Image& out) override { return inner_->readPixels(out); }
    engine::RenderStats stats() const override { return inner_->stats(); }

  private:
    // A texture's identity: its address, size and a sample of its pixels (an address can be
    // reused by a later label's texture).
    using Key = std::tuple<const engine::Texture*, int, int, uint64_t>;

    static uint64_t sample(const engine::Texture& t) {
        const engine::PixelBytes& px = t.image().rgba;
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < px.size(); i += 61) h = (h ^ px[i]) * 1099511628211ull;
        return h;
    }

    int idOf(engine::Texture* t) {
        if (!t) return -1;
        const Key key{t, t->width(), t->height(), sample(*t)};
        auto it = ids_.find(key);
        if (it != ids_.end()) return it->second;
        const int id = static_cast<int>(ids_.size());
        ids_.emplace(key, id);
        std::string path;
        engine::Assets& assets = engine::Engine::current().assets();
        const std::string name = assets.nameOf(t);
        if (!name.empty()) {
            path = assets.resolve(name).string();
        } else {
            path = (folder_ / ("tex" + std::to_string(id) + ".png")).string();
            engine::writePng(path, t->image());
        }
        out_ << "tex " << id << ' ' << path << '\n';
        if (std::optional<drawlist::Text> text = describe_ ? describe_(t) : std::nullopt) {
            out_ << "font " << id << ' ' << text->font << '\n';
            out_ << "text " << id << ' ' << text->pixelSize << ' ' << text->outline << ' '
                 << (text->bold ? 1 : 0) << ' ' << text->wrap;
            colour(text->colour);
            colour(text->outlineColour);
            out_ << ' ' << drawlist::escapeText(text->text) << '\n';
        }
        return id;
    }

    static bool same(const engine::Vertex& a, const engine::Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
               a.uv.y == b.uv.y;
    }
    static bool sameColour(const engine::Color4& a, const engine::Color4& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    // " r g b a" of an engine or a draw-list colour.
    template <typename C>
    void colour(const C& c) {
        out_ << ' ' << int(c.r) << ' ' << int(c.g) << ' ' << int(c.b) << ' ' << int(c.a);
    }

    void record(engine::Texture* texture, const engine::Vertex* v, int count, engine::Blend b) {
        const int id = idOf(texture);
        const char blend = b == engine::Blend::Additive ? 'A' : 'N';
        // Quads as the draw context makes them: bl, br, tr, bl, tr, tl in one colour.
        bool quads = count % 6 == 0;
        for (int i = 0; quads && i < count; i += 6) {
            quads = same(v[i], v[i + 3]) && same(v[i + 2], v[i + 4]);
            for (int k = 1; quads && k < 6; ++k) quads = sameColour(v[i].color, v[i + k].color);
        }
        if (quads) {
            for (int i = 0; i < count; i += 6) {
                const engine::Vertex *bl = &v[i], *br = &v[i + 1], *tr = &v[i + 2], *tl = &v[i + 5];
                out_ << "q " << id << ' ' << blend;
                for (const engine::Vertex* c : {bl, br, tr, tl})
                    out_ << ' ' << c->position.x << ' ' << c->position.y;
                out_ << ' ' << tl->uv.x << ' ' << tl->uv.y << ' ' << tr->uv.x << ' ' << bl->uv.y;
                colour(bl->color);
                out_ << '\n';
            }
            return;
        }
        out_ << "t " << id << ' ' << blend << ' ' << count;
        for (int i = 0; i < count; ++i) {
            out_ << ' ' << v[i].position.x << ' ' << v[i].position.y << ' ' << v[i].uv.x << ' '
                 << v[i].uv.y;
            colour(v[i].color);
        }
        out_ << '\n';
    }

    template <typename Call>
    void timed(Call call) {
        if (!timing_) {
            call();
            return;
        }
        const double t0 = threadCpuMicroseconds();
        call();
        backendUs_ += threadCpuMicroseconds() - t0;
    }

    engine::Renderer* inner_ = nullptr;
    Describe describe_;
    bool timing_ = false;
    double backendUs_ = 0;
    fs::path folder_;
    std::ofstream out_;
    std::map<Key, int> ids_;
};

/// The platform the game runs on (offscreen or desktop), with its renderer seen through the
/// recorder.
class BenchPlatform final : public engine::Platform {
  public:
    explicit BenchPlatform(engine::Platform& inner) : inner_(inner) {}
    bool createWindow(const std::string& title) override { return inner_.createWindow(title); }
    bool hasWindow() const override { return inner_.hasWindow(); }
    engine::Size frameSize() const override { return inner_.frameSize(); }
    engine::Renderer* renderer() override {
        engine::Renderer* r = inner_.renderer();
        if (!r) return nullptr;
        if (recorder_.inner() != r) recorder_.wrap(r);
        return &recorder_;
    }
    void openURL(const std::string& url) override { inner_.openURL(url); }
    void setFrameInterval(double s) override { inner_.setFrameInterval(s); }
    engine::LocalDate today() const override { return inner_.today(); }
    RecordingRenderer& recorder() { return recorder_; }

  private:
    engine::Platform& inner_;
    RecordingRenderer recorder_;
};

/// One process of the game as the platforms start it: store file, host, application.
class GameRun {
  public:
    GameRun(const Settings& s, const fs::path& storeFile) : settings_(s) {
        if (s.window) {
            desktop_ = std::make_unique<desktop::DesktopPlatform>(engine::Size{1024, 768}, log_);
            inner_ = desktop_.get();
        } else {
            offscreen_ = std::make_unique<offscreen::OffscreenPlatform>(engine::Size{1024, 768},
                                                                        engine::LocalDate{});
            inner_ = offscreen_.get();
        }
        platform_ = std::make_unique<BenchPlatform>(*inner_);
        resetApplicationGlobals();
        engine_ = std::make_unique<engine::Engine>(*platform_,
                                                   engine::EngineConfig{FROSTLARK_ASSETS_DIR, 1u},
                                                   nullptr, engine::openFileStore(storeFile, log_));
        host_.install(engine_->bridge());
        app_ = createApplication();
        app_->didFinishLaunching();
        if (offscreen_) offscreen_->ensureRenderer(nullptr);
        platform_->createWindow(AppDelegate::kWindowTitle);
    }
    ~GameRun() {
        app_.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    BenchPlatform& platform() { return *platform_; }

    /// One frame as the platform's loop runs it: events (in a window), update, drawing.
    void frame() {
        if (settings_.window) SDL_PumpEvents();
        engine_->frame(kFrameSeconds);
        engine_->render();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// CPU of n frames, microseconds each: on the main thread, and over every thread of the
    /// process (what the renderer's threads did while the frame ran included).
    struct Costs {
        std::vector<double> main, all;
    };
    Costs measure(int n) {
        Costs costs;
        costs.main.reserve(static_cast<size_t>(n));
        costs.all.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double p0 = processCpuMicroseconds();
            const double t0 = threadCpuMicroseconds();
            frame();
            costs.main.push_back(threadCpuMicroseconds() - t0);
            costs.all.push_back(processCpuMicroseconds() - p0);
        }
        return costs;
    }
    /// The split of n frames, microseconds each: update holds the part before drawing,
    /// submit the engine's own share of drawing (the rest is SDL and the driver). Every call
    /// into the renderer is timed, which costs time of its own, so these frames are not the
    /// ones measure() counts.
    void split(int n, std::vector<double>& update, std::vector<double>& submit) {
        RecordingRenderer& recorder = platform_->recorder();
        recorder.setTiming(true);
        for (int i = 0; i < n; ++i) {
            const double t0 = threadCpuMicroseconds();
            if (settings_.window) SDL_PumpEvents();
            engine_->frame(kFrameSeconds);
            const double t1 = threadCpuMicroseconds();
            recorder.takeBackendMicroseconds();
            engine_->render();
            const double t2 = threadCpuMicroseconds();
            const double backend = recorder.takeBackendMicroseconds();
            update.push_back(t1 - t0);
            submit.push_back(t2 - t1 - backend);
        }
        recorder.setTiming(false);
    }
    /// Records n frames into folder.
    void record(const fs::path& folder, int n) {
        if (!platform_->renderer()) return;
        platform_->recorder().setDescribe(
            [this](const engine::Texture* t) { return describeLabel(t); });
        platform_->recorder().start(folder);
        frames(n);
        platform_->recorder().stop();
    }
    engine::Node* screen() const {
        engine::Scene* scene = engine_->director().runningScene();
        return scene && scene->childCount() > 0 ? scene->children()[0] : nullptr;
    }
    void tap(engine::Vec2 design) {
        const engine::Vec2 px = engine_->director().designToWindow(design);
        engine_->events().touchDown(0, px);
        engine_->events().touchUp(0, px);
        frame();
    }

  private:
    /// The text, font and look of the label on screen whose picture t is, as the raw
    /// program draws it with SDL_ttf: sizes in the window's pixels, as the label rasters.
    std::optional<drawlist::Text> describeLabel(const engine::Texture* t) const {
        const engine::Label* label = nullptr;
        std::function<void(engine::Node*)> find = [&](engine::Node* n) {
            if (auto* l = dynamic_cast<const engine::Label*>(n); l && l->texture() == t) label = l;
            for (engine::Node* c : n->children())
                if (!label) find(c);
        };
        if (engine::Scene* scene = engine_->director().runningScene()) find(scene);
        if (!label) return std::nullopt;
        const engine::Size out = platform_->recorder().outputSize();
        const engine::Size design = engine_->director().designSize();
        const float scale = std::max(out.width / design.width, out.height / design.height);
        const auto pixels = [](float v) { return std::max(1, static_cast<int>(std::lround(v))); };
        const auto colour = [](engine::Color4 c) { return drawlist::Colour{c.r, c.g, c.b, c.a}; };
        drawlist::Text text;
        text.font = engine_->assets().resolve(label->fontFile()).string();
        text.pixelSize = pixels(label->pointSize() * scale);
        text.outline = label->outlineWidth() > 0 ? pixels(label->outlineWidth() * scale) : 0;
        text.bold = label->isBold();
        if (label->dimensions().width > 0) {
            text.wrap = pixels((label->dimensions().width - 2.0f * label->outlineWidth()) * scale);
        }
        text.colour = colour(label->textColor());
        text.outlineColour = colour(label->outlineColor());
        text.text = label->string();
        return text;
    }

    const Settings& settings_;
    engine::Log log_;
    std::unique_ptr<offscreen::OffscreenPlatform> offscreen_;
    std::unique_ptr<desktop::DesktopPlatform> desktop_;
    engine::Platform* inner_ = nullptr;
    std::unique_ptr<BenchPlatform> platform_;
    offscreen::SimHost host_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Application> app_;
};

// --- child processes ------------------------------------------------------------------------

/// Runs argv with extra environment, waits; the child's stdout when capture is set.
int runChild(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
             std::string* out) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& e : extraEnv) env.push_back(e);
    std::vector<char*> a, en;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const std::string& s : env) en.push_back(const_cast<char*>(s.c_str()));
    en.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out && pipe(pipeFds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, a[0], &actions, nullptr, a.data(), en.data());
    posix_spawn_file_actions_destroy(&actions);
    if (out && pipeFds[1] >= 0) close(pipeFds[1]);
    if (rc != 0) {
        if (pipeFds[0] >= 0) close(pipeFds[0]);
        return -1;
    }
    if (out && pipeFds[0] >= 0) {
        char buf[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0)
            out->append(buf, static_cast<size_t>(n));
        close(pipeFds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The value of "name value ..." in a child's output; nullopt when absent.
std::optional<double> valueIn(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string n;
        double v = 0;
        if (l >> n >> v && n == name) return v;
    }
    return std::nullopt;
}

// --- screens --------------------------------------------------------------------------------

struct ScreenFigure {
    std::string name;
    double engineMedian = 0, engineP95 = 0;
};

/// The raw program's median frame CPU drawing folder, microseconds (on its main thread; over
/// all its threads in *allThreads); nullopt if it failed.
std::optional<double> rawMedian(const Settings& s, const fs::path& folder, int frames,
                                double* calls = nullptr, double* allThreads = nullptr) {
    std::vector<std::string> argv = {FROSTLARK_RAW_PROGRAM, "--replay", folder.string(), "--frames",
                                     std::to_string(frames)};
    if (s.window) argv.push_back("--window");
    std::string out;
    runChild(argv, {"SDL_AUDIODRIVER=dummy"}, &out);
    const auto raw = valueIn(out, "raw_frame_cpu_median_us");
    if (!raw || *raw <= 0) return std::nullopt;
    if (calls) *calls = valueIn(out, "raw_draw_calls_per_frame").value_or(0);
    if (allThreads) *allThreads = valueIn(out, "raw_frame_all_threads_cpu_median_us").value_or(0);
    return raw;
}

/// Measures the running screen, records it and has frostlark-raw draw the recording. The
/// engine and the raw program take turns, twice, and each keeps its better median: a burst
/// of load from the machine's other users then weighs on both sides alike.
void measureScreen(GameRun& run, const Settings& s, const std::string& name) {
    const fs::path folder = s.work / "draws" / name;
    run.record(folder, s.frames(240));
    const int frames = s.frames(300);
    std::vector<double> update, submit, costs;
    run.split(frames, update, submit);
    double median = 0, allMedian = 0, rawBest = 0, rawAllBest = 0, rawCalls = 0;
    // Rounds of the engine and the raw program by turns, the best of each: the machine's
    // other load comes and goes, and both get the same chances at a quiet spell.
    for (int round = 0; round < (s.quick ? 1 : 3); ++round) {
        const GameRun::Costs c = run.measure(frames);
        const double m = percentile(c.main, 0.5);
        if (round == 0 || m < median) {
            median = m;
            costs = c.main;
        }
        const double all = percentile(c.all, 0.5);
        if (round == 0 || all < allMedian) allMedian = all;
        double rawAll = 0;
        const auto raw = rawMedian(s, folder, frames, &rawCalls, &rawAll);
        if (!raw) {
            std::printf("frame_%s_raw failed\n", name.c_str());
            ++g_failures;
            return;
        }
        if (round == 0 || *raw < rawBest) rawBest = *raw;
        if (round == 0 || rawAll < rawAllBest) rawAllBest = rawAll;
    }
    const std::string prefix = std::string("frame_") + (s.window ? "window_" : "") + name;
    figure(prefix + "_update_cpu_median_us", percentile(update, 0.5), "us");
    figure(prefix + "_draw_submission_cpu_median_us", percentile(submit, 0.5), "us");
    figure(prefix + "_cpu_median_us", median, "us");
    figure(prefix + "_cpu_p95_us", percentile(costs, 0.95), "us");
    const engine::RenderStats stats = run.platform().recorder().stats();
    figure(prefix + "_draw_calls", stats.lastFrameDraws, "calls");
    figure(prefix + "_atlas_pages", stats.atlasPages, "pages");
    // The budget holds for the game's own renderer (the window). SDL's software renderer is
    // what the offscreen runner draws its screenshots with, not frames: shown for reference.
    if (s.window) {
        limited(prefix + "_budget_fraction", median / kBudgetMicroseconds, "of_8.33ms", 0.10);
    } else {
        figure(prefix + "_budget_fraction", median / kBudgetMicroseconds, "of_8.33ms");
    }
    figure(prefix + "_raw_cpu_median_us", rawBest, "us");
    figure(prefix + "_raw_draw_calls", rawCalls, "calls");
    limited(prefix + "_engine_over_raw", median / rawBest, "ratio", 1.0);
    // Over all threads: what the frame really costs the machine (in a window most of it is
    // the rasteriser's threads, which the main thread only hands the frame to).
    figure(prefix + "_all_threads_cpu_median_us", allMedian, "us");
    figure(prefix + "_raw_all_threads_cpu_median_us", rawAllBest, "us");
    if (rawAllBest > 0)
        figure(prefix + "_all_threads_engine_over_raw", allMedian / rawAllBest, "ratio");
}

void screens(const Settings& s) {
    const fs::path store = s.work / "screens.store";
    removeStore(store);
    GameRun run(s, store);
    engine::Engine& e = run.engine();

    // The main menu: its entry animations end after a second; then its pulses, the hops
    // and the snowfall go on.
    run.frames(s.frames(180));
    measureScreen(run, s, "main_menu");

    // The level select (the start page).
    e.director().replaceScene(LevelScreen::createScene(), 0.5f);
    run.frames(kFadeFrames + s.frames(90));
    measureScreen(run, s, "level_select");

    // The play screen of the ski slope, zoomed in.
    LEVELNO = kSnowSceneLevel;
    e.director().replaceScene(PlayArea::createScene(), 0.5f);
    run.frames(kFadeFrames + s.frames(90));
    auto* play = dynamic_cast<PlayArea*>(run.screen());
    if (!play || play->objectCount() != 30) {
        std::printf("play_screen failed (no 30-object play screen)\n");
        ++g_failures;
        return;
    }
    play->panZoomLayer()->setScale(kZoom);
    run.frames(10);
    measureScreen(run, s, "play_zoomed");
    const double rss = residentMegabytes();
    const double textures = static_cast<double>(e.assets().textureBytes()) / (1024.0 * 1024.0);
    // 150 MB before the scene picture kept its half-size copy, plus that copy (1400 x 768 x 4
    // bytes, 4.1 MB).
    limited(std::string("play_rss_") + (s.window ? "window_" : "") + "mb", rss, "MB", 155);
    limited("play_texture_mb", textures, "MB", 150);
    std::weak_ptr<engine::Texture> scenePicture =
        e.assets().texture("PA_LvlBG_" + std::to_string(kSnowSceneLevel) + ".jpg");

    // The result popup: every listed object tapped at its centre (at the screen's own zoom),
    // then the popup grows in after 1 s and its particles run.
    play->panZoomLayer()->setScale(play->panZoomLayer()->GetMinScale());
    run.frames(2);
    for (int guard = 0; guard < 4000 && play->foundCount() < PlayArea::kFindListSize; ++guard) {
        int listed = 0;
        for (int n = 1; n <= play->objectCount() && !listed; ++n)
            if (play->objectSprite(n)->opacity() == PlayArea::kListed) listed = n;
        if (!listed) {
            run.frame();
            continue;
        }
        const engine::Rect box = play->objectSprite(listed)->worldBoundingBox();
        run.tap(box.centre());
    }
    if (play->foundCount() != PlayArea::kFindListSize) {
        std::printf("result_popup failed (found %d of 10)\n", play->foundCount());
        ++g_failures;
        return;
    }
    run.frames(kPopupFrames);
    measureScreen(run, s, "result_popup");

    // Leaving for the level select: the play screen's textures go with it.
    const size_t before = e.assets().textureBytes();
    e.director().replaceScene(LevelScreen::createScene(), 0.5f);
    run.frames(kFadeFrames);
    figure("play_left_texture_mb_before", static_cast<double>(before) / (1024.0 * 1024.0), "MB");
    figure("play_left_texture_mb_after",
           static_cast<double>(e.assets().textureBytes()) / (1024.0 * 1024.0), "MB");
    const bool released = scenePicture.expired();
    if (!released) ++g_misses;
    std::printf("play_textures_released %d bool target=1 %s\n", released ? 1 : 0,
                released ? "ok" : "MISS");
}

// --- the play screen now and before ---------------------------------------------------------

/// The ways the play screen's picture is loaded that are measured side by side.
struct LoadingWay {
    const char* name;
    engine::PictureLoading loading;
};
const LoadingWay kLoadingWays[] = {
    {"before", {engine::JpegRoute::ThroughClearedSurface, false}},  // no half-size copy
    {"now", {}},                                                    // the game's own way
};

/// Frame cost at 1x and zoomed, over all threads and on the main thread, and the peak memory
/// across a zoom, of the play screen loaded each way; each way runs in a fresh game of its
/// own, by turns, a few rounds (min, median and max of the rounds).
void playWays(const Settings& s) {
    const int rounds = s.quick ? 1 : 5;
    const int frames = s.frames(240);
    const std::string prefix = std::string("play_") + (s.window ? "window_" : "");
    // Figures by name (prefix, what, the way), with their units.
    std::map<std::string, std::pair<std::vector<double>, const char*>> results;
    const auto keep = [&](const std::string& way, const std::string& what, double v) {
        auto& r = results[prefix + what + "_" + way];
        r.first.push_back(v);
        r.second = what.ends_with("_mb") ? "MB" : "us";
    };
    for (int round = 0; round < rounds; ++round) {
        for (const LoadingWay& way : kLoadingWays) {
            const fs::path store = s.work / "play-ways.store";
            removeStore(store);
            GameRun run(s, store);
            engine::Engine& e = run.engine();
            e.assets().setPictureLoading(way.loading);
            run.frames(2);
            LEVELNO = kSnowSceneLevel;
            e.director().replaceScene(PlayArea::createScene(), 0.5f);
            run.frames(kFadeFrames + s.frames(60));
            auto* play = dynamic_cast<PlayArea*>(run.screen());
            if (!play) {
                std::printf("play_ways failed (no play screen)\n");
                ++g_failures;
                return;
            }
            PanZoomLayer* layer = play->panZoomLayer();
            layer->setScale(layer->GetMinScale());
            run.frames(5);
            const GameRun::Costs flat = run.measure(frames);
            keep(way.name, "1x_all_threads_cpu_median_us", percentile(flat.all, 0.5));
            keep(way.name, "1x_cpu_median_us", percentile(flat.main, 0.5));
            // A zoom from 1x to 2x and back, a step a frame, from a settled start.
            resetPeakMemory();
            const double before = residentMegabytes();
            const int steps = s.quick ? 4 : 60;
            for (int i = 0; i <= 2 * steps; ++i) {
                const float t = static_cast<float>(i <= steps ? i : 2 * steps - i) / steps;
                layer->setScale(layer->GetMinScale() + t * (kZoom - layer->GetMinScale()));
                run.frame();
            }
            keep(way.name, "zoom_peak_rss_mb", statusMegabytes("VmHWM"));
            keep(way.name, "zoom_peak_over_start_mb", statusMegabytes("VmHWM") - before);
            keep(way.name, "texture_mb",
                 static_cast<double>(e.assets().textureBytes()) / (1024.0 * 1024.0));
            layer->setScale(kZoom);
            run.frames(5);
            const GameRun::Costs zoomed = run.measure(frames);
            keep(way.name, "zoomed_all_threads_cpu_median_us", percentile(zoomed.all, 0.5));
            keep(way.name, "zoomed_cpu_median_us", percentile(zoomed.main, 0.5));
        }
    }
    for (const auto& [name, values] : results) spread(name, values.first, values.second);
    const auto median = [&](const std::string& what, const char* way) {
        return percentile(results[prefix + what + "_" + way].first, 0.5);
    };
    const double flatNow = median("1x_all_threads_cpu_median_us", "now");
    const double flatBefore = median("1x_all_threads_cpu_median_us", "before");
    if (flatBefore > 0)
        limited(prefix + "1x_all_threads_now_over_before", flatNow / flatBefore, "ratio", 0.8);
}

// --- builds ---------------------------------------------------------------------------------

/// A window-less engine with the generated assets and an online host, for building screens.
class BuildWorld {
  public:
    BuildWorld() {
        resetApplicationGlobals();
        engine_ = std::make_unique<engine::Engine>(platform_,
                                                   engine::EngineConfig{FROSTLARK_ASSETS_DIR, 1u});
        engine_->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
        AppDelegate::classifyAspect(1024, 768);
        host_.install(engine_->bridge());
    }
    engine::Engine& engine() { return *engine_; }

  private:
    engine::NullPlatform platform_;
    offscreen::SimHost host_;
    std::unique_ptr<engine::Engine> engine_;
};

/// Microseconds of each of runs builds of a screen by make, each dropped again and a frame
/// run between them, while the engine's running scene stays.
std::vector<double> timeBuilds(engine::Engine& e, int runs,
                               const std::function<std::unique_ptr<engine::Scene>()>& make) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<engine::Scene> next;
        times.push_back(timeMicroseconds([&] { next = make(); }));
        next.reset();
        e.frame(kFrameSeconds);
    }
    return times;
}

/// Waits for the pictures of scene's sprites that are being decoded on threads of their own
/// (a large JPEG is, from the moment the build asks for it): a build counts as done once its
/// scene picture is there to draw, however it was loaded.
void waitForDecodesAhead(engine::Assets& assets, engine::Node* node) {
    const std::string& picture = node->pictureName();
    if (picture.ends_with(".jpg")) {
        const std::shared_ptr<engine::Texture> texture = assets.texture(picture);
        if (texture && texture->decodingAhead()) texture->image();
    }
    for (engine::Node* child : node->children()) waitForDecodesAhead(assets, child);
}

/// A play screen built, its scene picture decoded.
std::unique_ptr<engine::Scene> buildPlayScreen() {
    std::unique_ptr<engine::Scene> scene = PlayArea::createScene();
    waitForDecodesAhead(engine::Engine::current().assets(), scene.get());
    return scene;
}

/// The play screens of all 35 scenes (levels 1 to 35), built with their pictures loaded each
/// way, by turns, a few rounds; each round's figure is the sum of the 35 builds. Cold: each
/// in a fresh engine (nothing cached). Warm: one engine builds them one after another, each
/// dropped again (its picture with it) before the next, so fonts and shared pictures are
/// cached and the scene picture is decoded into memory the process has had before.
void buildsOfEveryScene(const Settings& s) {
    const int rounds = s.quick ? 1 : 5;
    constexpr int kScenes = 35;
    std::map<std::string, std::vector<double>> cold, warm;
    for (int round = 0; round < rounds; ++round) {
        for (const LoadingWay& way : kLoadingWays) {
            double total = 0;
            for (int level = 1; level <= kScenes; ++level) {
                BuildWorld w;
                w.engine().assets().setPictureLoading(way.loading);
                LEVELNO = level;
                std::unique_ptr<engine::Scene> scene;
                total += timeMicroseconds([&] { scene = buildPlayScreen(); });
            }
            cold[way.name].push_back(total / 1000);
            BuildWorld w;
            engine::Engine& e = w.engine();
            e.assets().setPictureLoading(way.loading);
            total = 0;
            for (int level = 0; level <= kScenes; ++level) {
                LEVELNO = std::max(1, level);
                std::unique_ptr<engine::Scene> scene;
                const double us = timeMicroseconds([&] { scene = buildPlayScreen(); });
                if (level > 0) total += us;  // the first build only warms the engine
                scene.reset();
                e.assets().purgeUnused();
            }
            warm[way.name].push_back(total / 1000);
        }
    }
    for (const LoadingWay& way : kLoadingWays) {
        spread(std::string("play_build_35_scenes_cold_") + way.name + "_ms", cold[way.name], "ms");
        spread(std::string("play_build_35_scenes_warm_") + way.name + "_ms", warm[way.name], "ms");
    }
    limited("play_build_35_scenes_cold_now_over_before",
            percentile(cold["now"], 0.5) / percentile(cold["before"], 0.5), "ratio", 0.5);
    figure("play_build_35_scenes_warm_now_over_before",
           percentile(warm["now"], 0.5) / percentile(warm["before"], 0.5), "ratio");
}

void builds(const Settings& s) {
    const int runs = s.quick ? 3 : 21;
    const std::string picture = "PA_LvlBG_" + std::to_string(kSnowSceneLevel) + ".jpg";
    for (const auto& [name, route] : {std::pair{"before", engine::JpegRoute::ThroughClearedSurface},
                                      std::pair{"now", engine::JpegRoute::Direct}}) {
        std::vector<double> decodes;
        for (int i = 0; i < std::max(3, runs / 3); ++i) {
            decodes.push_back(timeMicroseconds([&, route = route] {
                engine::decodeImageFile(fs::path(FROSTLARK_ASSETS_DIR) / picture, nullptr, route);
            }));
        }
        figure(std::string("play_picture_decode_") + name + "_us", percentile(decodes, 0.5), "us");
    }

    // Cold builds, each in a fresh engine (nothing cached); then builds in fresh engines whose
    // picture cache already holds every picture the screen shows (decoded beforehand), which
    // is the build's cost beyond its picture decodes (fonts, labels, layout, nodes).
    std::vector<double> colds, beyond;
    std::set<std::string> names;
    for (int round = 0; round < (s.quick ? 1 : 5); ++round) {
        BuildWorld w;
        LEVELNO = kSnowSceneLevel;
        std::unique_ptr<engine::Scene> scene;
        colds.push_back(timeMicroseconds([&] { scene = buildPlayScreen(); }));
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            const std::string& p = n->pictureName();
            if (p.ends_with(".png") || p.ends_with(".jpg")) names.insert(p);
            for (engine::Node* c : n->children()) walk(c);
        };
        walk(scene.get());
    }
    for (int round = 0; round < (s.quick ? 1 : 5); ++round) {
        BuildWorld w;
        std::vector<std::shared_ptr<engine::Texture>> held;
        for (const std::string& n : names) {
            held.push_back(w.engine().assets().texture(n));
            if (held.back()) held.back()->image();
        }
        LEVELNO = kSnowSceneLevel;
        std::unique_ptr<engine::Scene> scene;
        beyond.push_back(timeMicroseconds([&] { scene = buildPlayScreen(); }));
    }
    figure("play_build_cold_us", percentile(colds, 0.5), "us");
    figure("play_build_pictures", static_cast<double>(names.size()), "files");
    limited("play_build_cold_beyond_decodes_ms", percentile(beyond, 0.5) / 1000, "ms", 10);

    {
        BuildWorld w;
        engine::Engine& e = w.engine();
        LEVELNO = kSnowSceneLevel;
        std::unique_ptr<engine::Scene> scene = PlayArea::createScene();
        // A replay builds the next play screen while this one still runs.
        e.director().runWithScene(std::move(scene));
        e.frame(kFrameSeconds);
        const engine::Texture* first = e.assets().texture(picture).get();
        const std::vector<double> warm = timeBuilds(e, runs, PlayArea::createScene);
        limited("play_build_replay_median_ms", percentile(warm, 0.5) / 1000, "ms", 10);
        const bool cached = e.assets().texture(picture).get() == first;
        if (!cached) ++g_misses;
        std::printf("play_replay_picture_cached %d bool target=1 %s\n", cached ? 1 : 0,
                    cached ? "ok" : "MISS");
    }

    buildsOfEveryScene(s);

    {
        BuildWorld w;
        engine::Engine& e = w.engine();
        for (int level = 1; level <= TOTALLEVELVAL; ++level)
            e.store().setInteger(keys::starCountKey(level), 1 + level % 3);
        std::unique_ptr<engine::Scene> scene;
        const double cold = timeMicroseconds([&] { scene = LevelScreen::createScene(); });
        e.director().runWithScene(std::move(scene));
        e.frame(kFrameSeconds);
        const std::vector<double> warm = timeBuilds(e, runs, LevelScreen::createScene);
        figure("level_build_all_starred_cold_us", cold, "us");
        limited("level_build_all_starred_median_ms", percentile(warm, 0.5) / 1000, "ms", 10);
    }
}

// --- store ----------------------------------------------------------------------------------

void store(const Settings& s) {
    const fs::path file = s.work / "flush.store";
    removeStore(file);
    engine::Log log;
    std::unique_ptr<engine::Store> st = engine::openFileStore(file, log);
    for (int level = 1; level <= 3500; ++level)
        st->setInteger(keys::starCountKey(level), level % 4);
    for (int i = 0; i < 100; ++i) st->setInteger("OTHER" + std::to_string(i), i);
    const double first = timeMicroseconds([&] { st->flush(); });
    figure("store_keys", static_cast<double>(st->entries().size()), "keys");
    figure("store_flush_first_ms", first / 1000, "ms");
    std::vector<double> flushes;
    for (int i = 0; i < (s.quick ? 3 : 21); ++i) {
        st->setInteger("SCORECOUNT", i);
        flushes.push_back(timeMicroseconds([&] { st->flush(); }));
    }
    limited("store_flush_3600_median_ms", percentile(flushes, 0.5) / 1000, "ms", 5);
    figure("store_flush_3600_max_ms", percentile(flushes, 1.0) / 1000, "ms");

    std::vector<double> reads;
    int64_t sink = 0;
    for (int i = 0; i < (s.quick ? 3 : 21); ++i) {
        reads.push_back(timeMicroseconds([&] {
            for (int level = 1; level <= 3500; ++level)
                sink += st->getInteger(keys::starCountKey(level));
        }));
    }
    limited("store_reads_3500_median_ms", percentile(reads, 0.5) / 1000, "ms", 1);
    if (sink < 0) std::printf("impossible\n");
}

// --- start-up -------------------------------------------------------------------------------

struct Startup {
    double ms = 0, mainCpuMs = 0, rssMb = 0;
};

/// Starts argv runs times (after one unmeasured start that warms the disk cache and writes
/// the first-run store) and takes the medians of the time to its first present and its
/// RSS then.
std::optional<Startup> startup(const Settings& s, const std::vector<std::string>& argv) {
    const fs::path mark = s.work / "mark.txt";
    const int runs = s.quick ? 1 : 7;
    std::vector<double> ms, cpu, rss;
    for (int i = 0; i <= runs; ++i) {
        fs::remove(mark);
        const double t0 = wallMicroseconds();
        runChild(argv,
                 {std::string("LD_PRELOAD=") + FROSTLARK_MARK_LIBRARY,
                  "FROSTLARK_MARK_FILE=" + mark.string(), "SDL_AUDIODRIVER=dummy"},
                 nullptr);
        std::ifstream in(mark);
        long long mono = 0, cpuNs = 0;
        long rssKb = 0, hwmKb = 0;
        if (!(in >> mono >> cpuNs >> rssKb >> hwmKb)) return std::nullopt;
        if (i == 0) continue;
        ms.push_back((static_cast<double>(mono) / 1e3 - t0) / 1000);
        cpu.push_back(static_cast<double>(cpuNs) / 1e6);
        rss.push_back(static_cast<double>(rssKb) / 1024);
    }
    return Startup{percentile(ms, 0.5), percentile(cpu, 0.5), percentile(rss, 0.5)};
}

void reportStartup(const std::string& name, const std::optional<Startup>& game,
                   const std::optional<Startup>& raw) {
    if (!game || !raw) {
        std::printf("startup_%s failed\n", name.c_str());
        ++g_failures;
        return;
    }
    figure("startup_" + name + "_ms", game->ms, "ms");
    figure("startup_" + name + "_main_cpu_ms", game->mainCpuMs, "ms");
    figure("startup_" + name + "_rss_mb", game->rssMb, "MB");
    figure("startup_" + name + "_raw_ms", raw->ms, "ms");
    figure("startup_" + name + "_raw_main_cpu_ms", raw->mainCpuMs, "ms");
    figure("startup_" + name + "_raw_rss_mb", raw->rssMb, "MB");
    limited("startup_" + name + "_engine_over_raw", game->ms / raw->ms, "ratio", 1.0);
    limited("startup_" + name + "_rss_engine_over_raw", game->rssMb / raw->rssMb, "ratio", 1.1);
}

void startupOffscreen(const Settings& s, const fs::path& first);

void startups(const Settings& s) {
    // What the raw program draws: the game's first main-menu frame, recorded.
    const fs::path first = s.work / "draws" / "first_frame";
    {
        Settings offscreen = s;
        offscreen.window = false;
        const fs::path storeFile = s.work / "first.store";
        removeStore(storeFile);
        GameRun run(offscreen, storeFile);
        run.record(first, 1);
    }
    if (!s.window) startupOffscreen(s, first);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("startup_window skipped (no DISPLAY; scripts/bench starts Xvfb)\n");
        return;
    }
    const std::string deskStore = (s.work / "desktop.store").string();
    removeStore(deskStore);
    const std::string music = (fs::path(FROSTLARK_ASSETS_DIR) / "BGSound.mp3").string();
    reportStartup(
        "window",
        startup(s, {FROSTLARK_DESKTOP_PROGRAM, "--store", deskStore, "--frame", "1024x768"}),
        startup(
            s, {FROSTLARK_RAW_PROGRAM, "--startup", first.string(), "--window", "--music", music}));
}

void startupOffscreen(const Settings& s, const fs::path& first) {
    const fs::path script = s.work / "first_frame.sim";
    std::ofstream(script) << "frames 1\nscreenshot " << (s.work / "sim.png").string() << "\n";
    const std::string simStore = (s.work / "sim.store").string();
    removeStore(simStore);
    reportStartup("offscreen",
                  startup(s, {FROSTLARK_SIM_PROGRAM, "--assets", FROSTLARK_ASSETS_DIR, "--store",
                              simStore, "--frame", "1024x768", script.string()}),
                  startup(s, {FROSTLARK_RAW_PROGRAM, "--startup", first.string(), "--music",
                              (fs::path(FROSTLARK_ASSETS_DIR) / "BGSound.mp3").string()}));
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    bool keep = false;
    s.work = fs::temp_directory_path() / ("frostlark-bench-" + std::to_string(getpid()));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") {
            s.window = true;
        } else if (a == "--quick") {
            s.quick = true;
        } else if (a == "--only" && i + 1 < argc) {
            std::istringstream list(argv[++i]);
            std::string item;
            while (std::getline(list, item, ',')) s.only.insert(item);
        } else if (a == "--keep" && i + 1 < argc) {
            s.work = argv[++i];
            keep = true;
        } else {
            std::fprintf(stderr,
                         "usage: frostlark-bench [--window] [--quick] "
                         "[--only screens,play,builds,store,startup] [--keep FOLDER]\n");
            return 2;
        }
    }
    fs::create_directories(s.work);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (s.window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            std::fprintf(stderr, "frostlark-bench: no display: %s\n", SDL_GetError());
            return 1;
        }
    } else {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    figure("frame_budget_us", kBudgetMicroseconds, "us");
    if (s.wants("screens")) screens(s);
    if (s.wants("play")) playWays(s);
    if (s.wants("builds")) builds(s);
    if (s.wants("store")) store(s);
    if (s.wants("startup")) startups(s);
    if (s.window) SDL_Quit();
    if (!keep) {
        std::error_code ec;
        fs::remove_all(s.work, ec);
    }
    std::printf("misses %d failures %d\n", g_misses, g_failures);
    return g_failures == 0 ? 0 : 1;
}
