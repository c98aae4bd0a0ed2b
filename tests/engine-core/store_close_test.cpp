// store_close_test.cpp: the store's temporary file on a file system that reports a failed
// write only when the file is closed (as a network file system may). This test binary's own
// close() stands in for the system's and can be told to fail, after really closing, the
// descriptors of the store's temporary files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/store.h"

namespace {
bool g_failTemporaryCloses = false;
int g_failedCloses = 0;

bool namesTemporary(int fd) {
    char name[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), name, sizeof name - 1);
    if (n <= 0) return false;
    return std::string_view(name, static_cast<size_t>(n)).find(".tmp-") != std::string_view::npos;
}
}  // namespace

extern "C" int close(int fd) {
    const bool fail = g_failTemporaryCloses && namesTemporary(fd);
    const long r = ::syscall(SYS_close, fd);
    if (fail && r == 0) {
        ++g_failedCloses;
        errno = EIO;
        return -1;
    }
    return static_cast<int>(r);
}

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(StoreTemporaryFile, AFailedCloseFailsTheFlushAndTheFileStaysAsItWas) {
    std::string pattern = (fs::temp_directory_path() / "frostlark-close-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const fs::path file = dir / "settings.store";
    engine::Log log;
    log.keepLines(10);
    log.setSink([](const std::string&) {});
    auto store = engine::openFileStore(file, log);
    store->setInteger("SCORECOUNT", 100);
    ASSERT_TRUE(store->flush());
    const std::string saved = readAll(file);

    g_failTemporaryCloses = true;
    store->setInteger("SCORECOUNT", 200);
    const bool flushed = store->flush();
    g_failTemporaryCloses = false;
    EXPECT_EQ(g_failedCloses, 1) << "the store's temporary file was not closed through close()";
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readAll(file), saved);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Input/output error"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(engine::savingNotice(*store), "progress is not being saved: input/output error");
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

    EXPECT_TRUE(store->flush()) << "the values stayed to be flushed again";
    EXPECT_EQ(engine::savingNotice(*store), "");
    store.reset();
    engine::Log next;
    next.setSink([](const std::string&) {});
    EXPECT_EQ(engine::openFileStore(file, next)->getInteger("SCORECOUNT"), 200);
    fs::remove_all(dir);
}

}  // namespace
