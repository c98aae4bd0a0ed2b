// asset_gate.h: whether asset files can be read yet. Where the whole asset tree is on disk
// (desktop, runner, tests) the default gate says yes at once; a platform that brings files
// in later (the browser fetches them in packs) installs its own gate, which answers "not
// yet" and starts fetching what is missing.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AssetGate {
  public:
    virtual ~AssetGate() = default;
    /// True when every named file (relative to the assets root) can be read now. Otherwise
    /// starts bringing in what is missing (once; asking again only reports) and returns false.
    /// waiting: a player waits for these files (they go first, and the platform may show its
    /// progress); otherwise they are asked for ahead of need, quietly.
    virtual bool request(const std::vector<std::string>& files, bool waiting) = 0;
    /// True when the player has given up waiting for files (the platform's note offered a
    /// way back after they could not be brought in). Asking for them again, waiting, starts
    /// afresh. The default gate never gives up.
    virtual bool abandoned(const std::vector<std::string>& /*files*/) { return false; }
    /// True when every named file can be read now; asks for nothing. The default gate has
    /// every file on hand.
    virtual bool onHand(const std::vector<std::string>& /*files*/) { return true; }
};

/// The gate in use: the one installed by setAssetGate, else one for which every file is
/// on hand.
AssetGate& assetGate();
/// Installs gate (null: back to the default). The caller keeps it alive while installed.
void setAssetGate(AssetGate* gate);

}  // namespace engine
