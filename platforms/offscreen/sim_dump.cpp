// sim_dump.cpp: JSON for node trees, the store and audio records.
#include "platforms/offscreen/sim_dump.h"

#include <cmath>

#include "engine/node.h"

namespace offscreen {

// Builds JSON values from the live scene, the settings store and the audio record, and leaves
// printing to the caller. Measured values such as positions, angles and times pass through
// roundForDump(), which also turns infinities and NaN into 0 because JSON has no number for them.
// Keys keep the order in which they are added, so reordering the statements changes the output
// text.
double roundForDump(double x) {
    if (!std::isfinite(x)) return 0;
    const double r = std::round(x * 1000.0) / 1000.0;
    // Negative zero equals 0, so -0.0002, which rounds to -0, is returned as plain 0.
    return r == 0 ? 0.0 : r;
}

nlohmann::ordered_json nodeTreeJson(const engine::Node* node) {
    using nlohmann::ordered_json;
    if (!node) return nullptr;
    ordered_json j;
    j["type"] = node->typeName();
    j["name"] = node->name();
    const std::string picture = node->pictureName();
    j["picture"] = picture.empty() ? ordered_json(nullptr) : ordered_json(picture);
    j["text"] = node->hasText() ? ordered_json(node->text()) : ordered_json(nullptr);
    j["tag"] = node->tag();
    j["visible"] = node->isVisible();
    j["opacity"] = static_cast<int>(node->opacity());
    j["scale"] = {roundForDump(node->scaleX()), roundForDump(node->scaleY())};
    j["rotation"] = roundForDump(node->rotation());
    j["position"] = {roundForDump(node->position().x), roundForDump(node->position().y)};
    const engine::Rect box = node->worldBoundingBox();
    j["box"] = {roundForDump(box.origin.x), roundForDump(box.origin.y),
                roundForDump(box.size.width), roundForDump(box.size.height)};
    j["z"] = node->localZOrder();
    // A negative value leaves the key out, so a reader can tell "no percentage" from 0.
    if (node->percentageValue() >= 0) j["percentage"] = roundForDump(node->percentageValue());
    j["actions"] = node->runningActionCount();
    ordered_json children = ordered_json::array();
    // Recurses once for each level of the tree and keeps the order that children() gives.
    for (const engine::Node* child : node->children()) children.push_back(nodeTreeJson(child));
    j["children"] = std::move(children);
    return j;
}

nlohmann::ordered_json storeJson(const engine::StoreValues& entries) {
    // The keys come sorted and unique: each is appended to the object's list of members as
    // it stands. (Indexing an ordered object looks the key up among the members there already,
    // which made a dump of many keys quadratic.)
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    auto& members = j.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if (const bool* b = std::get_if<bool>(&value))
            members.emplace_back(key, *b);
        else
            members.emplace_back(key, std::get<int32_t>(value));
    }
    return j;
}

nlohmann::ordered_json audioJson(const std::vector<engine::AudioEvent>& events) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const engine::AudioEvent& e : events)
        j.push_back({{"t", roundForDump(e.time)},
                     {"op", e.op},
                     {"file", e.file},
                     {"id", e.id},
                     {"loop", e.loop}});
    return j;
}

}  // namespace offscreen
