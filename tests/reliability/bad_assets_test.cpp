// bad_assets_test.cpp: the game on an asset tree with broken files: pictures missing, cut
// short, garbage or announcing absurd sizes, fonts missing or garbage, particle files
// missing, garbage or full of absurd values, sounds missing or garbage. Each broken file
// gets one error line naming it, the game stays playable (a level is completed), particle
// counts stay within the emitter's limit and a picture's header cannot make the game reserve
// memory the file does not hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/sdl_audio.h"
#include "tests/reliability/game_driver.h"
#include "tests/reliability/sim_process.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

/// A copy of the generated asset tree made of links, with some files replaced or removed.
class AssetFarm {
  public:
    explicit AssetFarm(const fs::path& root) : root_(root) {
        for (const auto& e : fs::recursive_directory_iterator(assetsDir())) {
            if (!e.is_regular_file()) continue;
            const fs::path to = root_ / fs::relative(e.path(), assetsDir());
            fs::create_directories(to.parent_path());
            fs::create_symlink(e.path(), to);
        }
    }
    const fs::path& root() const { return root_; }
    fs::path path(const std::string& name) const { return root_ / name; }
    std::string original(const std::string& name) const { return readFile(assetsDir() / name); }
    void replace(const std::string& name, const std::string& bytes) {
        fs::remove(path(name));
        writeFile(path(name), bytes);
    }
    void remove(const std::string& name) { fs::remove(path(name)); }

  private:
    fs::path root_;
};

std::string garbage(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    for (char& c : s) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return s;
}

/// A PNG whose header announces width x height but whose data holds one row.
std::string hugePng(uint32_t width, uint32_t height) {
    // Built from a real PNG header layout; only the sizes matter to the check under test,
    // and the data after them is cut short, as a corrupt file's would be.
    std::string s("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift));
    };
    be32(13);
    s += "IHDR";
    be32(width);
    be32(height);
    s += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // a checksum that does not match
    return s + garbage(64, 5);
}

/// The JPEG with the sizes of its first frame header changed.
std::string withJpegSize(std::string jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 9 < jpeg.size();) {
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return {};
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        const size_t length =
            static_cast<unsigned char>(jpeg[i + 2]) << 8 | static_cast<unsigned char>(jpeg[i + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
        i += 2 + length;
    }
    return {};
}

const char* const kAbsurdParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>snowflake.png</string>
  <key>maxParticles</key><integer>5000000</integer>
  <key>duration</key><real>-1</real>
  <key>emissionRate</key><real>1e300</real>
  <key>life</key><real>1e300</real>
  <key>lifeVariance</key><real>-5</real>
  <key>angle</key><real>nan</real>
  <key>angleVariance</key><real>inf</real>
  <key>speed</key><real>1e300</real>
  <key>speedVariance</key><real>-1e38</real>
  <key>gravityX</key><real>3e38</real>
  <key>gravityY</key><real>-3e38</real>
  <key>sourceVarianceX</key><real>1e300</real>
  <key>sourceVarianceY</key><integer>-9223372036854775808</integer>
  <key>startSize</key><real>1e300</real>
  <key>startSizeVariance</key><real>-1e300</real>
  <key>endSize</key><real>3e38</real>
  <key>startSpin</key><real>1e300</real>
  <key>endSpinVariance</key><real>-1e300</real>
  <key>startColor</key><array><real>1e300</real><real>-4</real><real>nan</real></array>
  <key>endColor</key><string>red</string>
</dict></plist>
)";

/// Everything written to the standard error stream (by the game and by the libraries it
/// uses) while it lives, then its lines.
class StderrCapture {
  public:
    explicit StderrCapture(const fs::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
    }
    std::vector<std::string> stop() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        std::vector<std::string> lines;
        std::istringstream in(readFile(file_));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

  private:
    fs::path file_;
    int saved_ = -1;
};

class BadAssetsTest : public ::testing::Test {
  protected:
    BadAssetsTest() {
        std::string pattern = (fs::temp_directory_path() / "frostlark-assets-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~BadAssetsTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

/// The largest particle count of any emitter on the running screen.
int mostParticles(GameDriver& game) {
    int most = 0;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* n) {
        if (auto* e = dynamic_cast<const engine::ParticleEmitter*>(n))
            most = std::max(most, e->particleCount());
        for (const engine::Node* c : n->children()) visit(c);
    };
    if (const engine::Node* scene = game.session().engine().director().runningScene()) visit(scene);
    return most;
}

TEST_F(BadAssetsTest, EveryBrokenFileIsNamedOnceAndTheGameStaysPlayable) {
    AssetFarm farm(dir_ / "assets");
    const std::string jpeg = farm.original("PA_LvlBG_1.jpg");
    const std::string bigJpeg = withJpegSize(jpeg, 30000, 30000);
    ASSERT_FALSE(bigJpeg.empty()) << "no frame header found in PA_LvlBG_1.jpg";
    struct Broken {
        const char* name;
        std::string bytes;  // empty: the file is removed
    };
    const std::vector<Broken> broken = {
        {"MS_Title.png", garbage(5000, 1)},                                // garbage picture
        {"LS_SStar0.png", farm.original("LS_SStar0.png").substr(0, 100)},  // cut short
        {"MsgBG.png", ""},                                                 // missing picture
        {"MS_Magnify.png", hugePng(60000, 60000)},                         // absurd header
        {"PA_LvlBG_1.jpg", bigJpeg},                                       // the scene, absurd
        {"COOPBL.TTF", garbage(20000, 2)},                                 // garbage font
        {"ARLRDBD.TTF", ""},                                               // missing font
        {"SnowPar.plist", kAbsurdParticles},                               // absurd values
        {"CompToolPar.plist", garbage(800, 3)},                            // garbage particles
        {"CompToolPar1.plist", ""},                                        // missing particles
        {"ButtonTapSFX.mp3", garbage(4000, 4)},                            // garbage sound
        {"HO_RightTapSnd.mp3", ""},                                        // missing sound
    };
    for (const Broken& b : broken) {
        if (b.bytes.empty())
            farm.remove(b.name);
        else
            farm.replace(b.name, b.bytes);
    }

    StderrCapture capture(dir_ / "stderr");
    std::vector<std::string> lines;
    {
        GameDriver game(dir_ / "settings.store", 11, dayNumber(5), {1024, 768}, farm.root());
        ASSERT_TRUE(game.lastError().empty()) << game.lastError();
        int most = 0;
        for (int i = 0; i < 20; ++i) {  // a long while under the absurd snow
            game.wait(1.0);
            most = std::max(most, mostParticles(game));
        }
        const bool completed = game.completeLevel(1);
        most = std::max(most, mostParticles(game));
        game.run("screenshot " + (dir_ / "menu.png").string());
        lines = capture.stop();
        ASSERT_TRUE(completed) << game.lastError();
        EXPECT_TRUE(fs::exists(dir_ / "menu.png"));
        EXPECT_GT(std::get<int32_t>(game.store().at("SCORECOUNT")), 0);
        EXPECT_LE(most, 10000) << "an emitter grew past its limit";
        EXPECT_GT(most, 0) << "the absurd snow did not snow at all";
    }

    // Pictures, fonts and particle files are the game's to read; sounds belong to the audio
    // engine, which the runner replaces with a silent one that says the same about them (the
    // real one is checked below).
    for (const Broken& b : broken) {
        const std::string name = b.name;
        int named = 0;
        for (const std::string& line : lines)
            named += line.find(farm.path(name).string()) != std::string::npos;
        EXPECT_EQ(named, 1) << name;
    }
    // Nothing else is said: no decoder speaks for itself (a picture that is not whole never
    // reaches its decoder, nor a sound that is no MP3 the sound decoder).
    int decoderLines = 0;
    for (const std::string& line : lines) {
        if (line.rfind("libpng", 0) == 0) {
            ++decoderLines;
            continue;
        }
        bool named = false;
        for (const Broken& b : broken)
            named = named || line.find(farm.path(b.name).string()) != std::string::npos;
        EXPECT_TRUE(named) << "a line about no broken file: " << line;
    }
    EXPECT_EQ(decoderLines, 0) << "a damaged picture reached its decoder";
}

TEST_F(BadAssetsTest, FilesCutShortAreRefusedWithOneLineBeforeTheirDecodersSeeThem) {
    // Each of these decodes or opens "fine" by itself: the scene with its lower half grey, the
    // font with blank glyphs (the clock and the hint count), the pictures with the decoder's
    // own complaint beside ours, the sound with a leak in the mixer's loader (when the runner
    // times it). Each must be refused with one line naming it, and nothing else may be said.
    AssetFarm farm(dir_ / "assets");
    auto half = [&](const char* name) {
        const std::string whole = farm.original(name);
        return whole.substr(0, whole.size() / 2);
    };
    struct Cut {
        const char* name;
        std::string bytes;
    };
    const std::vector<Cut> cuts = {
        {"PA_LvlBG_1.jpg", half("PA_LvlBG_1.jpg")},                     // the scene of level 1
        {"ARLRDBD.TTF", half("ARLRDBD.TTF")},                           // the clock's font
        {"MS_Title.png", half("MS_Title.png")},                         // a picture, half
        {"MS_Share.png", farm.original("MS_Share.png").substr(0, 10)},  // a picture, 10 bytes
        {"PA_TimeP.png", farm.original("PA_TimeP.png").substr(0, 40)},  // its header only
        {"HO_RightTapSnd.mp3", farm.original("HO_RightTapSnd.mp3").substr(0, 10)},  // timed
    };
    for (const Cut& c : cuts) farm.replace(c.name, c.bytes);

    StderrCapture capture(dir_ / "stderr");
    std::vector<std::string> lines;
    {
        GameDriver game(dir_ / "settings.store", 12, dayNumber(5), {1024, 768}, farm.root());
        ASSERT_TRUE(game.lastError().empty()) << game.lastError();
        game.wait(1.5);
        const bool completed = game.completeLevel(1);
        lines = capture.stop();
        ASSERT_TRUE(completed) << game.lastError();
    }
    for (const Cut& c : cuts) {
        int named = 0;
        for (const std::string& line : lines)
            named += line.find(farm.path(c.name).string()) != std::string::npos;
        EXPECT_EQ(named, 1) << c.name;
    }
    EXPECT_EQ(lines.size(), cuts.size()) << "lines about nothing that was cut";
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
}

TEST_F(BadAssetsTest, SoundsMissingGarbageOrCutShortAreNamedOnceAndOthersPlay) {
    AssetFarm farm(dir_ / "assets");
    farm.replace("ButtonTapSFX.mp3", garbage(4000, 4));
    farm.remove("HO_RightTapSnd.mp3");
    // Cut short: its first bytes only (the mixer's loader leaked on it), and mid-frame.
    farm.replace("HO_WrongTapSnd.mp3", farm.original("HO_WrongTapSnd.mp3").substr(0, 10));
    farm.replace("EntrySFX.mp3", farm.original("EntrySFX.mp3").substr(0, 200));
    engine::Log log;
    log.keepLines(50);
    log.setSink([](const std::string&) {});
    auto audio = engine::createSdlAudio(farm.root(), log);
    const char* const bad[] = {"ButtonTapSFX.mp3", "HO_RightTapSnd.mp3", "HO_WrongTapSnd.mp3",
                               "EntrySFX.mp3"};
    for (int i = 0; i < 3; ++i) {
        for (const char* name : bad) EXPECT_LT(audio->play(name, false, 1.0f), 0) << name;
        audio->update(0.1);
    }
    const int good = audio->play("GameWon.mp3", false, 1.0f);
    audio->update(0.1);
    if (log.lines().size() == 1 && log.lines()[0].find("audio:") != std::string::npos)
        GTEST_SKIP() << "no audio device here: " << log.lines()[0];
    ASSERT_EQ(log.lines().size(), std::size(bad));
    for (size_t i = 0; i < std::size(bad); ++i)
        EXPECT_NE(log.lines()[i].find(farm.path(bad[i]).string()), std::string::npos) << bad[i];
    EXPECT_GT(good, 0);
}

TEST_F(BadAssetsTest, APictureHeaderCannotMakeTheGameReserveMemory) {
    // The same start with a 100-byte title picture announcing 10000 x 10000 pixels (400 MB
    // once decoded) and with the real one: the peaks must be close.
    AssetFarm farm(dir_ / "assets");
    const std::string script = "wait 1\ndump globals\n";
    const fs::path work = dir_ / "work";
    fs::create_directories(work);
    const std::vector<std::string> args = {"--assets", farm.root().string(), "--seed", "1"};
    const SimOutcome plain = runSim(args, script, work);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    farm.replace("MS_Title.png", hugePng(10000, 10000));
    const SimOutcome huge = runSim(args, script, work);
    ASSERT_EQ(huge.exitCode, 0) << huge.err;
    EXPECT_NE(huge.err.find("MS_Title.png"), std::string::npos) << huge.err;
    EXPECT_LT(huge.peakKilobytes, plain.peakKilobytes + 64 * 1024)
        << "peak " << huge.peakKilobytes << " KB against " << plain.peakKilobytes << " KB";
}

}  // namespace
}  // namespace reliability
