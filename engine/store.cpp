// store.cpp: the settings store's typed reads and writes, the flush, the in-memory store and
// the default place of the store file.
#include "engine/store.h"

#include <cstdlib>  // getenv for the default path

#include <pwd.h>     // home directory when HOME is unset
#include <unistd.h>  // getuid

namespace engine {

namespace {

// Holds settings as typed values in memory and writes them out as a whole on flush(). The setters
// meet in setValue(), which raises dirty_; flush() serialises the map, hands it to the subclass's
// persist() and lowers dirty_ only on success. A failure's reason travels through reason_ into
// saveFailure_, from which savingNotice() builds the player's words.
class MemoryStore : public Store {
  protected:
    bool persist(const std::string&) override { return true; }
};

}  // namespace

int32_t Store::getInteger(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    // A key last written as a boolean reads as 1 or 0 here, since std::get would throw on the
    // other type.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return std::get<int32_t>(it->second);
}

bool Store::getBool(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i != 0;
    return std::get<bool>(it->second);
}

void Store::setInteger(std::string_view key, int32_t value) {
    setValue(key, value);
}

void Store::setBool(std::string_view key, bool value) {
    setValue(key, value);
}

// Variants compare type before value: writing 1 over 1 changes nothing, but 1 over true replaces
// it and needs a flush.
void Store::setValue(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (it->second == value) {
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

bool Store::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Store::flush() {
    if (!dirty_) return true;
    // Drops the reason of an earlier attempt, so it cannot be reported for this one.
    reason_.clear();
    if (!persist(serialize(values_))) {
        if (!reason_.empty())
            saveFailure_ = reason_;
        else if (writable())
            saveFailure_ = "the save failed";
        return false;
    }
    dirty_ = false;
    saveFailure_.clear();
    return true;
}

std::string savingNotice(const Store& store) {
    constexpr const char* kNotSaving = "progress is not being saved";
    if (!store.saveFailure().empty()) return std::string(kNotSaving) + ": " + store.saveFailure();
    return store.writable() ? std::string() : kNotSaving;
}

std::unique_ptr<Store> createMemoryStore() {
    return std::make_unique<MemoryStore>();
}

std::filesystem::path defaultStorePath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative, empty or unset path falls through to HOME.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // Without HOME the user's password entry decides, and /tmp when there is none.
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return base / "frostlark" / "settings.store";
}

}  // namespace engine
