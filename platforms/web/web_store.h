// web_store.h: the settings store kept in the browser's localStorage. The item holds the
// store's own text format (with its checksum); before each new text is written, the one it
// replaces goes to "<item>.prev", and only once that is written does the new text go in (so
// the previous generation is always the state one write back). localStorage writes are
// synchronous, so a flush that returned true is stored: a reload finds every value. A flush
// the browser refuses (its storage full) is said on the log and on the page's note
// (Module.onSavingChanged: "progress is not being saved: <reason>") until one goes through
// again; the values stay in memory and the next flush tries again. An item that does not parse is
// never overwritten unseen: it is copied to "<item>.bad-<n>" (numbered, the last five kept, the
// oldest dropped), one log line says so, the previous generation loads (or the store starts
// empty) and the state loaded is written back at once. One tab owns the store: the page
// holds a Web Lock for its life and tells the game (Module.frostlarkStoreOwned); a tab opened
// while another owns it loads the state, writes nothing and says so in one line. Whoever
// opens the store may watch its writes (the page learns from them that a level has been
// completed).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/store.h"

namespace engine {
class Log;
}

namespace web {

/// The localStorage item of the game's settings.
inline constexpr const char* kStoreItem = "frostlark.settings";

/// Called after each text the store has written to localStorage, with the store.
using StoreWritten = std::function<void(const engine::Store&)>;

/// A store in localStorage item `item`, loaded now. log outlives the store.
std::unique_ptr<engine::Store> openWebStore(const std::string& item, engine::Log& log,
                                            StoreWritten written = {});

}  // namespace web
