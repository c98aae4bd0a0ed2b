// desktop_title_test.cpp: the desktop window's title follows the settings store's saving
// state: the game's title alone while progress is saved, the store's notice after it while
// a flush fails (a full disk, an I/O error) until one succeeds again, and while another copy
// of the game owns the store.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "platforms/desktop/desktop_platform.h"

namespace {

namespace fs = std::filesystem;

/// The real file system, whose temporary files can be made to fail as a full disk does.
class FillableDisk : public engine::StoreFiles {
  public:
    int writeError = 0;

    ReadResult read(const fs::path& file, size_t maxBytes) override {
        return real_.read(file, maxBytes);
    }
    int createTemporary(const fs::path& file, std::string_view bytes, fs::path& name) override {
        if (writeError) return writeError;
        return real_.createTemporary(file, bytes, name);
    }
    bool exists(const fs::path& name) override { return real_.exists(name); }
    int link(const fs::path& from, const fs::path& to) override { return real_.link(from, to); }
    int rename(const fs::path& from, const fs::path& to) override { return real_.rename(from, to); }
    int unlink(const fs::path& name) override { return real_.unlink(name); }
    int syncFolder(const fs::path& folder) override { return real_.syncFolder(folder); }
    int createFolders(const fs::path& folder) override { return real_.createFolders(folder); }
    int list(const fs::path& folder, std::vector<std::string>& names) override {
        return real_.list(folder, names);
    }
    fs::path resolveLinks(const fs::path& name) override { return real_.resolveLinks(name); }
    int lock(const fs::path& lockFile, int& handle) override {
        return real_.lock(lockFile, handle);
    }
    void unlock(int handle) override { real_.unlock(handle); }
    int lockNamed(const fs::path& lockFile, int handle) override {
        return real_.lockNamed(lockFile, handle);
    }

  private:
    engine::StoreFiles& real_ = engine::systemStoreFiles();
};

class DesktopTitle : public testing::Test {
  protected:
    void SetUp() override {
        // SDL's software renderer: the title is the window's, whatever draws in it (and a
        // GPU driver's allocations left at its unloading would hide this test's own).
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        std::string pattern = (fs::temp_directory_path() / "frostlark-title-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        log_.keepLines(20);
        log_.setSink([](const std::string&) {});
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    }
    static std::string title(const desktop::DesktopPlatform& p) {
        return SDL_GetWindowTitle(p.window());
    }

    fs::path dir_;
    engine::Log log_;
};

TEST_F(DesktopTitle, SaysProgressIsNotBeingSavedWhileFlushesFailAndClearsWhenOneSucceeds) {
    FillableDisk disk;
    auto store = engine::openFileStore(dir_ / "settings.store", log_, disk);
    desktop::DesktopPlatform platform({320, 240}, log_);
    ASSERT_TRUE(platform.createWindow("Frostlark"));
    struct Step {
        const char* name;
        int writeError;
        const char* title;
    };
    const Step steps[] = {
        {"saved", 0, "Frostlark"},
        {"a full disk", ENOSPC, "Frostlark (progress is not being saved: no space left on device)"},
        {"still full", ENOSPC, "Frostlark (progress is not being saved: no space left on device)"},
        {"an I/O error", EIO, "Frostlark (progress is not being saved: input/output error)"},
        {"saved again", 0, "Frostlark"},
        {"full once more", ENOSPC,
         "Frostlark (progress is not being saved: no space left on device)"},
    };
    int32_t points = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        disk.writeError = s.writeError;
        store->setInteger("SCORECOUNT", ++points);
        EXPECT_EQ(store->flush(), s.writeError == 0);
        platform.showSavingState(*store);
        EXPECT_EQ(title(platform), s.title);
        platform.showSavingState(*store);  // as every frame does
        EXPECT_EQ(title(platform), s.title);
    }
    // The values a failed flush left are written by the next one, which clears the title.
    EXPECT_TRUE(store->writable());
    disk.writeError = 0;
    ASSERT_TRUE(store->flush());
    platform.showSavingState(*store);
    EXPECT_EQ(title(platform), "Frostlark");
    EXPECT_EQ(engine::openFileStore(dir_ / "settings.store", log_)->getInteger("SCORECOUNT"),
              points)
        << "read by a second copy";
}

TEST_F(DesktopTitle, ASecondCopySaysSoFromTheStart) {
    auto owner = engine::openFileStore(dir_ / "settings.store", log_);
    auto second = engine::openFileStore(dir_ / "settings.store", log_);
    desktop::DesktopPlatform platform({320, 240}, log_);
    ASSERT_TRUE(platform.createWindow("Frostlark"));
    platform.showSavingState(*second);
    EXPECT_EQ(title(platform), "Frostlark (progress is not being saved)");
    second->setInteger("SCORECOUNT", 5);
    EXPECT_FALSE(second->flush());
    platform.showSavingState(*second);
    EXPECT_EQ(title(platform), "Frostlark (progress is not being saved)");
    owner.reset();  // the owner ending does not make this copy save
    platform.showSavingState(*second);
    EXPECT_EQ(title(platform), "Frostlark (progress is not being saved)");
}

}  // namespace
