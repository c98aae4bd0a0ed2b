// web_assets.cpp: the gate's questions to the page's loader.
#include "platforms/web/web_assets.h"

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
// 1 when every file of the newline-separated list is in /assets; otherwise the loader
// starts fetching their packs (waiting: the player waits) and 0.
EM_JS(int, web_assets_request, (const char* names, int waiting), {
    const loader = Module.frostlarkPacks;
    if (!loader) return 1;
    return loader.request(UTF8ToString(names).split("\n"), waiting !== 0) ? 1 : 0;
});
// 1 when the player gave up waiting for one of the listed files' packs.
EM_JS(int, web_assets_abandoned, (const char* names), {
    const loader = Module.frostlarkPacks;
    if (!loader || !loader.abandoned) return 0;
    return loader.abandoned(UTF8ToString(names).split("\n")) ? 1 : 0;
});
// 1 when every file of the list is in /assets (nothing is fetched).
EM_JS(int, web_assets_on_hand, (const char* names), {
    const loader = Module.frostlarkPacks;
    if (!loader || !loader.onHand) return 1;
    return loader.onHand(UTF8ToString(names).split("\n")) ? 1 : 0;
});
// clang-format on

std::string joined(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& f : files) {
        if (!names.empty()) names += '\n';
        names += f;
    }
    return names;
}

}  // namespace

bool WebAssetGate::request(const std::vector<std::string>& files, bool waiting) {
    if (files.empty()) return true;
    return web_assets_request(joined(files).c_str(), waiting ? 1 : 0) == 1;
}

bool WebAssetGate::abandoned(const std::vector<std::string>& files) {
    if (files.empty()) return false;
    return web_assets_abandoned(joined(files).c_str()) == 1;
}

bool WebAssetGate::onHand(const std::vector<std::string>& files) {
    if (files.empty()) return true;
    return web_assets_on_hand(joined(files).c_str()) == 1;
}

}  // namespace web
