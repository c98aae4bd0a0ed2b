// web_assets.h: the asset files in the browser. The page brings the asset tree in as packs
// (platforms/web/make_site.py makes them, the page's loader fetches, checks and unpacks
// them into /assets): the core pack before the game starts, the music after the first
// frame, a scene's pack when its level is chosen or ahead of it. WebAssetGate answers the
// game's questions about files from the page's loader.
#pragma once

#include <string>
#include <vector>

#include "engine/asset_gate.h"

namespace web {

/// The page's pack loader behind the engine's asset gate.
class WebAssetGate : public engine::AssetGate {
  public:
    bool request(const std::vector<std::string>& files, bool waiting) override;
    /// The player pressed Back on the page's note (or made the back gesture) while waiting.
    bool abandoned(const std::vector<std::string>& files) override;
    bool onHand(const std::vector<std::string>& files) override;
};

}  // namespace web
