// first_present_mark.cpp: a preload library for start-up figures. It stands in front of
// SDL_RenderPresent: the first present of the process (its first frame on screen) is
// passed on to SDL, then the time (CLOCK_MONOTONIC, nanoseconds), the main thread's CPU
// time so far, and the resident and peak memory (kB, from /proc/self/status) are written
// as one line "mono_ns cpu_ns rss_kb hwm_kb" to the file named by FROSTLARK_MARK_FILE, and
// the process ends at once. The same library measures the game and the raw SDL program.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long statusKb(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    if (!f) return -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            kb = std::strtol(line + n, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

long long nanoseconds(clockid_t clock) {
    struct timespec ts;
    clock_gettime(clock, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    using PresentFn = void (*)(void*);
    PresentFn real = nullptr;
    void* symbol = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    std::memcpy(&real, &symbol, sizeof real);
    if (real) real(renderer);
    const char* out = std::getenv("FROSTLARK_MARK_FILE");
    if (!out || !*out) return;
    const long long mono = nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    FILE* f = std::fopen(out, "w");
    if (f) {
        std::fprintf(f, "%lld %lld %ld %ld\n", mono, cpu, statusKb("VmRSS:"), statusKb("VmHWM:"));
        std::fclose(f);
    }
    _exit(0);
}
