// web_store.cpp: the localStorage store. Depends on: web_store.h, engine/log.h, emscripten.
#include "platforms/web/web_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "engine/log.h"

namespace web {
namespace {

// clang-format off
// The item's text, or null when there is none (or no localStorage at all). Caller frees.
EM_JS(char*, web_store_read, (const char* item), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(item));
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

// 1 when the item now holds text; 0 when the browser refused (quota, storage disabled).
EM_JS(int, web_store_write, (const char* item, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::optional<std::string> readItem(const std::string& item) {
    char* raw = web_store_read(item.c_str());
    if (raw == nullptr) return std::nullopt;
    std::string text(raw);
    std::free(raw);
    return text;
}

class WebStore : public engine::Store {
  public:
    WebStore(std::string item, engine::Log& log) : item_(std::move(item)), log_(log) {
        const std::optional<std::string> text = readItem(item_);
        if (!text) return;
        std::string error;
        if (parse(*text, values_, &error)) return;
        const std::string aside = item_ + ".bad";
        web_store_write(aside.c_str(), text->c_str());
        log_.error(
            "settings store: localStorage item %s is damaged (%s); kept as %s, starting "
            "empty",
            item_.c_str(), error.c_str(), aside.c_str());
    }

  protected:
    bool persist(const std::string& bytes) override {
        if (web_store_write(item_.c_str(), bytes.c_str()) == 1) return true;
        log_.error("settings store: the browser refused to write localStorage item %s",
                   item_.c_str());
        return false;
    }

  private:
    std::string item_;
    engine::Log& log_;
};

}  // namespace

std::unique_ptr<engine::Store> openWebStore(const std::string& item, engine::Log& log) {
    return std::make_unique<WebStore>(item, log);
}

}  // namespace web
