// sim_dump.h: the runner's inspection dumps as JSON: the scene's node tree, the settings
// store and the recorded audio operations. Floats are rounded to 3 decimals so dumps are
// stable from run to run.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio.h"  // AudioEvent
#include "engine/store.h"  // StoreValue, StoreValues

namespace engine {
class Node;
}

namespace offscreen {

/// x rounded to 3 decimals (-0 becomes 0).
double roundForDump(double x);
/// A node and its subtree: type, name, picture, text, tag, visible, opacity, scale, rotation,
/// position (parent space), box (world bounding box, design units), z, percentage
/// (progress sprites only), actions, children (in draw order). A null node gives null.
nlohmann::ordered_json nodeTreeJson(const engine::Node* node);
/// Every stored key in key order: integers as numbers, booleans as true/false.
nlohmann::ordered_json storeJson(const engine::StoreValues& entries);
/// [{"t", "op", "file", "id", "loop"}...] in the order they happened.
nlohmann::ordered_json audioJson(const std::vector<engine::AudioEvent>& events);

}  // namespace offscreen
