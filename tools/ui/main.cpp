// The interface asset generator: writes the interface pictures, the particle files and their
// textures, the sound effects and the background tune (MP3), and the three fonts with their
// licences into the assets tree, plus contact sheets for review when asked (--contact). The
// background tune is taken from --tune-cache when that file is there, and left there after it
// is made. One progress line per group;
// one error line per failed file, exit status 1.
//
// Usage: frostlark_ui_gen --assets DIR [--contact DIR] [--tune-cache FILE] --stamp FILE
//          --display-font F --display-licence L --rounded-font F --rounded-licence L
//          --plain-font F --plain-licence L [--jobs N]
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "font_files.h"
#include "fonts.h"
#include "mp3_encoder.h"
#include "particle_files.h"
#include "picture_catalog.h"
#include "sound_catalog.h"
#include "task_pool.h"

namespace fs = std::filesystem;
using namespace frostlark::uiart;

namespace {

struct Options {
    std::string assets, contact, stamp, tuneCache;
    FontSource display{"", "", "COOPBL.TTF"};
    FontSource rounded{"", "", "ARLRDBD.TTF"};
    FontSource plain{"", "", "fonts/arial.ttf"};
    int jobs = 0;
};

bool parse(int argc, char** argv, Options& o) {
    std::map<std::string, std::string*> keys = {
        {"--assets", &o.assets},
        {"--contact", &o.contact},
        {"--stamp", &o.stamp},
        {"--tune-cache", &o.tuneCache},
        {"--display-font", &o.display.font},
        {"--display-licence", &o.display.licence},
        {"--rounded-font", &o.rounded.font},
        {"--rounded-licence", &o.rounded.licence},
        {"--plain-font", &o.plain.font},
        {"--plain-licence", &o.plain.licence},
    };
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i];
        if (k == "--jobs") {
            o.jobs = std::atoi(argv[i + 1]);
            continue;
        }
        auto it = keys.find(k);
        if (it == keys.end()) {
            std::fprintf(stderr, "frostlark_ui_gen: unknown option %s\n", k.c_str());
            return false;
        }
        *it->second = argv[i + 1];
    }
    if (o.assets.empty()) {
        std::fprintf(stderr, "frostlark_ui_gen: --assets DIR is required\n");
        return false;
    }
    return true;
}

class Errors {
  public:
    void add(const std::string& e) {
        std::lock_guard<std::mutex> lock(m_);
        list_.push_back(e);
    }
    bool any() const { return !list_.empty(); }
    void print() const {
        for (const std::string& e : list_) std::fprintf(stderr, "error: %s\n", e.c_str());
    }

  private:
    std::mutex m_;
    std::vector<std::string> list_;
};

// Cores this process may run on (respects taskset and container limits).
int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    auto start = std::chrono::steady_clock::now();
    Errors errors;
    std::error_code ec;
    fs::create_directories(opt.assets, ec);
    if (ec) {
        std::fprintf(stderr, "error: %s: cannot create the assets folder\n", opt.assets.c_str());
        return 1;
    }
    int workers = opt.jobs > 0 ? opt.jobs : std::clamp(usableCores(), 1, 8);

    // Fonts: written into the tree cut down to the game's characters, then the installed
    // originals opened by every worker for baked-in text.
    auto t0 = std::chrono::steady_clock::now();
    for (const FontSource* f : {&opt.display, &opt.rounded, &opt.plain}) {
        std::string e;
        if (!fontInstall(*f, opt.assets, e)) errors.add(e);
    }
    if (errors.any()) {
        errors.print();
        return 1;
    }
    FontPaths paths{opt.display.font, opt.rounded.font, opt.plain.font};
    std::vector<std::unique_ptr<Fonts>> fonts;
    for (int w = 0; w < workers; ++w) {
        fonts.push_back(std::make_unique<Fonts>());
        std::string e;
        if (!fonts.back()->open(paths, e)) {
            errors.add(e);
            break;
        }
    }
    if (errors.any()) {
        errors.print();
        return 1;
    }
    std::printf("assets_ui: fonts     3 files in %.2f s\n", since(t0));

    // Pictures and sounds share one pool: the long tune starts first.
    std::vector<PictureRecipe> pictures = interfacePictures();
    for (PictureRecipe& r : particleTextures()) pictures.push_back(std::move(r));
    std::vector<SoundRecipe> sounds = soundEffects();
    const SoundRecipe tune = carolTune();
    const fs::path tuneFile = fs::path(opt.assets) / tune.name;
    // The tune from the cache of its recipe when it is there; made (and cached) otherwise.
    bool tuneCached = false;
    if (!opt.tuneCache.empty() && fs::is_regular_file(opt.tuneCache, ec)) {
        fs::copy_file(opt.tuneCache, tuneFile, fs::copy_options::overwrite_existing, ec);
        tuneCached = !ec;
    }
    if (!tuneCached) sounds.insert(sounds.begin(), tune);
    std::vector<Canvas> drawn;
    drawn.reserve(pictures.size());
    for (const PictureRecipe& r : pictures) drawn.emplace_back(r.width, r.height, r.pad);
    std::atomic<double> pictureSeconds{0}, soundSeconds{0};
    t0 = std::chrono::steady_clock::now();
    std::vector<frostlark::tools::Task> tasks;
    for (size_t i = 0; i < sounds.size(); ++i) {
        tasks.push_back({sounds[i].name, [&, i](unsigned, std::string& e) {
                             auto j0 = std::chrono::steady_clock::now();
                             RenderedSound s = sounds[i].render();
                             const bool ok =
                                 mp3Write((fs::path(opt.assets) / sounds[i].name).string(), s.left,
                                          s.right, sounds[i].kbps, e);
                             soundSeconds = soundSeconds + since(j0);
                             return ok;
                         }});
    }
    for (size_t k = 0; k < pictures.size(); ++k) {
        tasks.push_back({pictures[k].name, [&, k](unsigned w, std::string& e) {
                             auto j0 = std::chrono::steady_clock::now();
                             pictures[k].draw(drawn[k], *fonts[w]);
                             const bool ok = drawn[k].writePng(
                                 (fs::path(opt.assets) / pictures[k].name).string(), e);
                             pictureSeconds = pictureSeconds + since(j0);
                             return ok;
                         }});
    }
    for (const frostlark::tools::TaskFailure& f :
         frostlark::tools::runTasks(tasks, {static_cast<unsigned>(workers)})) {
        errors.add(f.message());
    }
    double wall = since(t0);
    if (!tuneCached && !opt.tuneCache.empty() && !errors.any()) {
        // Written beside and renamed into place, so a build cut short leaves no half file.
        const fs::path cache(opt.tuneCache);
        fs::create_directories(cache.parent_path(), ec);
        const fs::path part = cache.string() + ".part";
        fs::copy_file(tuneFile, part, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(part, cache, ec);
        if (ec) std::printf("assets_ui: the tune is not cached (%s)\n", ec.message().c_str());
    }
    if (tuneCached) std::printf("assets_ui: %s from the cache of its recipe\n", tune.name.c_str());
    std::printf("assets_ui: pictures %3zu files, %.2f s of work\n", pictures.size(),
                pictureSeconds.load());
    std::printf(
        "assets_ui: sounds   %3zu files, %.2f s of work (both groups %.2f s on %d threads)\n",
        sounds.size(), soundSeconds.load(), wall, workers);

    t0 = std::chrono::steady_clock::now();
    std::vector<ParticleEmitter> emitters = particleEmitters();
    for (const ParticleEmitter& em : emitters) {
        fs::path p = fs::path(opt.assets) / em.file;
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << particlePlist(em);
        if (!out) errors.add(p.string() + ": cannot write");
    }
    std::printf("assets_ui: particles %2zu files in %.2f s\n", emitters.size(), since(t0));

    if (!opt.contact.empty()) {
        t0 = std::chrono::steady_clock::now();
        std::map<std::string, const Canvas*> byName;
        for (size_t k = 0; k < pictures.size(); ++k) byName[pictures[k].name] = &drawn[k];
        fs::create_directories(opt.contact, ec);
        std::string e;
        if (!contactSheetsWrite(opt.contact, byName, *fonts[0], e)) errors.add(e);
        std::printf("assets_ui: contact sheets in %.2f s\n", since(t0));
    }

    if (errors.any()) {
        errors.print();
        return 1;
    }
    if (!opt.stamp.empty()) {
        std::ofstream stamp(opt.stamp, std::ios::trunc);
        stamp << "interface assets\n";
    }
    std::printf("assets_ui: done in %.2f s\n", since(start));
    return 0;
}
