// web_store.cpp: the localStorage store: the present generation in one item, the previous one
// in "<item>.prev", damaged texts kept aside in numbered items.
#include "platforms/web/web_store.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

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

// 1 when this tab owns the settings (the page's Web Lock), or the page could not tell.
EM_JS(int, web_store_owned, (), {
    return Module.frostlarkStoreOwned === false ? 0 : 1;
});

// Null when the item now holds text; otherwise why the browser refused, as a player reads
// it (storage full, storage not allowed). Caller frees.
EM_JS(char*, web_store_write, (const char* item, const char* text), {
    let why;
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 0;
    } catch (e) {
        const name = (e && e.name) || "";
        if (name === "QuotaExceededError") why = "the browser's storage for this game is full";
        else if (name === "SecurityError") why = "the browser does not allow this page to store anything";
        else if (!window.localStorage) why = "this browser has no storage for the page";
        else why = "the browser refused to store it (" + (name || String(e)) + ")";
    }
    const size = lengthBytesUTF8(why) + 1;
    const out = _malloc(size);
    stringToUTF8(why, out, size);
    return out;
});

// Tells the page whether flushes reach localStorage: reason is empty once one does again.
EM_JS(void, web_store_saving, (const char* reason), {
    if (Module.onSavingChanged) Module.onSavingChanged(UTF8ToString(reason));
});

EM_JS(void, web_store_remove, (const char* item), {
    try {
        window.localStorage.removeItem(UTF8ToString(item));
    } catch (e) {
    }
});

// The numbers n of the items named "<prefix><n>", separated by spaces. Caller frees.
EM_JS(char*, web_store_numbered, (const char* prefix), {
    let found = "";
    try {
        const p = UTF8ToString(prefix);
        for (let i = 0; i < window.localStorage.length; ++i) {
            const key = window.localStorage.key(i);
            if (key === null || !key.startsWith(p)) continue;
            const rest = key.slice(p.length);
            if (rest.length < 10 && Number(rest) > 0 && String(Number(rest)) === rest)
                found += rest + " ";
        }
    } catch (e) {
    }
    const size = lengthBytesUTF8(found) + 1;
    const out = _malloc(size);
    stringToUTF8(found, out, size);
    return out;
});
// clang-format on

/// Damaged texts kept aside at most; the oldest goes first.
constexpr int kKeptAsideCopies = 5;

/// Writes text to item: empty when stored, else why the browser refused.
std::string writeItem(const std::string& item, const std::string& text) {
    char* raw = web_store_write(item.c_str(), text.c_str());
    if (raw == nullptr) return std::string();
    std::string why(raw);
    std::free(raw);
    return why.empty() ? std::string("the browser refused to store it") : why;
}

std::optional<std::string> readItem(const std::string& item) {
    char* raw = web_store_read(item.c_str());
    if (raw == nullptr) return std::nullopt;
    std::string text(raw);
    std::free(raw);
    return text;
}

std::vector<long> numberedItems(const std::string& prefix) {
    char* raw = web_store_numbered(prefix.c_str());
    std::istringstream in(raw);
    std::free(raw);
    std::vector<long> numbers;
    for (long n = 0; in >> n;) numbers.push_back(n);
    return numbers;
}

class WebStore : public engine::Store {
  public:
    WebStore(std::string item, engine::Log& log, StoreWritten written)
        : item_(std::move(item)),
          prevItem_(item_ + ".prev"),
          log_(log),
          written_(std::move(written)) {
        load();
    }
    bool writable() const override { return !mustNotOverwrite_; }

  protected:
    bool persist(const std::string& bytes) override {
        if (mustNotOverwrite_) return false;  // the load's line said why
        // The present text becomes the previous generation before the new one is written, so
        // a damaged item always has the state one write back beside it. Should the browser
        // refuse the previous generation, the present item is left as it is: written anyway,
        // it would stand beside an older state than that.
        if (lastWritten_ && *lastWritten_ != bytes) {
            const std::string why = writeItem(prevItem_, *lastWritten_);
            if (!why.empty()) {
                failed(why, "cannot keep the previous generation in localStorage item " +
                                prevItem_ + " (" + why + "), so " + item_ + " is left as it was");
                return false;
            }
        }
        const std::string why = writeItem(item_, bytes);
        if (!why.empty()) {
            failed(why, "cannot write localStorage item " + item_ + " (" + why + ")");
            return false;
        }
        lastWritten_ = bytes;
        if (!failure_.empty()) {
            failure_.clear();
            log_.debug("settings store: saving to localStorage item %s again", item_.c_str());
            web_store_saving("");
        }
        if (written_) written_(*this);
        return true;
    }

  private:
    /// A flush that did not reach localStorage: the player is told (the page's note) and the
    /// log gets a line, each once for as long as the reason stays the same.
    void failed(const std::string& why, const std::string& line) {
        if (why == failure_) return;
        failure_ = why;
        log_.error("settings store: %s; progress is not being saved", line.c_str());
        web_store_saving(why.c_str());
    }

    struct Generation {
        std::optional<std::string> text;
        std::string error;  // why it did not parse
        engine::StoreValues values;
        bool good() const { return text && error.empty(); }
    };

    Generation read(const std::string& item) {
        Generation g;
        g.text = readItem(item);
        if (g.text && !parse(*g.text, g.values, &g.error) && g.error.empty())
            g.error = "does not parse";
        return g;
    }

    /// Keeps a damaged text in the next numbered item, dropping the oldest beyond the bound.
    /// The name kept as, or empty when the browser refused.
    std::string keepAside(const std::string& text) {
        const std::string prefix = item_ + ".bad-";
        long last = 0;
        std::vector<long> numbers = numberedItems(prefix);
        for (long n : numbers) last = std::max(last, n);
        const long next = last + 1;
        for (long n : numbers)
            if (n <= next - kKeptAsideCopies)
                web_store_remove((prefix + std::to_string(n)).c_str());
        const std::string aside = prefix + std::to_string(next);
        return writeItem(aside, text).empty() ? aside : std::string();
    }

    void load() {
        if (web_store_owned() != 1) {
            loadAsGuest();
            return;
        }
        Generation present = read(item_);
        if (present.good()) {
            values_ = std::move(present.values);
            lastWritten_ = present.text;
            return;
        }
        std::string line = "settings store: localStorage item " + item_;
        if (present.text) {
            const std::string aside = keepAside(*present.text);
            line += " is damaged (" + present.error + "); ";
            if (aside.empty()) {
                mustNotOverwrite_ = true;
                line += "the browser refused to keep it aside, so it is not written over; ";
            } else {
                line += "kept as " + aside + "; ";
            }
        } else {
            line += " is missing; ";
        }
        Generation previous = read(prevItem_);
        bool recovered = false;
        if (previous.good()) {
            values_ = std::move(previous.values);
            line += "loaded the previous generation " + prevItem_;
            recovered = true;
        } else if (!previous.text) {
            if (!present.text) return;  // a first start
            line += "no previous generation, starting empty";
        } else {
            const std::string aside = keepAside(*previous.text);
            line += "the previous generation " + prevItem_ + " is damaged (" + previous.error +
                    ")" + (aside.empty() ? std::string() : ", kept as " + aside) +
                    "; starting empty";
        }
        if (mustNotOverwrite_) line += "; running without saving";
        log_.error("%s", line.c_str());
        dirty_ = true;
        // The state recovered is the present generation again at once: the next start is
        // clean, and the previous generation keeps what it held.
        if (recovered && !mustNotOverwrite_) {
            lastWritten_.reset();
            if (persist(serialize(values_))) dirty_ = false;
        }
    }

    /// Another tab owns the store: its state is loaded as it stands (the previous generation
    /// when the present one is damaged) and nothing is written, kept aside or removed.
    void loadAsGuest() {
        mustNotOverwrite_ = true;
        Generation present = read(item_);
        if (present.good()) {
            values_ = std::move(present.values);
        } else {
            Generation previous = read(prevItem_);
            if (previous.good()) values_ = std::move(previous.values);
        }
        log_.error(
            "settings store: localStorage item %s belongs to another tab of the game; running "
            "without saving",
            item_.c_str());
    }

    std::string item_, prevItem_;
    engine::Log& log_;
    StoreWritten written_;
    /// The present item's text as last read or written (whole and good).
    std::optional<std::string> lastWritten_;
    bool mustNotOverwrite_ = false;
    /// Why the last flush did not reach localStorage; empty while flushes do.
    std::string failure_;
};

}  // namespace

std::unique_ptr<engine::Store> openWebStore(const std::string& item, engine::Log& log,
                                            StoreWritten written) {
    return std::make_unique<WebStore>(item, log, std::move(written));
}

}  // namespace web
