// web_store.h: the settings store kept in the browser's localStorage under one item. The
// item holds the store's own text format (with its checksum). localStorage writes are
// synchronous, so a flush that returned true is stored: a reload finds every value. An item
// that does not parse is never overwritten unseen: it is copied to "<item>.bad", one log
// line says so, and the store starts empty.
// Depends on: engine/store.h, engine/log.h; emscripten (localStorage) in the .cpp only.
#pragma once

#include <memory>
#include <string>

#include "engine/store.h"

namespace engine {
class Log;
}

namespace web {

/// The localStorage item of the game's settings.
inline constexpr const char* kStoreItem = "frostlark.settings";

/// A store in localStorage item `item`, loaded now. log outlives the store.
std::unique_ptr<engine::Store> openWebStore(const std::string& item, engine::Log& log);

}  // namespace web
