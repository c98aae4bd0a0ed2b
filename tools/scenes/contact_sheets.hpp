// Contact sheets: overview pictures for judging the scenes and the hiding by eye.
// The captions are set with cairo's toy text API.
#pragma once

#include <string>
#include <vector>

#include "scene_generator.hpp"

namespace frostlark::scenes {

/// Writes into `dir`: "scenes.png" (all thumbnails), "hidden_%d.png" (four scenes each, with
/// their objects in place), "scene_%02d.png" (one scene with objects) and "objects_%02d.png"
/// (one scene's objects, numbered), on `jobs` threads. False with `error` on a write failure.
bool contactSheetsWrite(const std::vector<SceneResult>& results, const std::string& dir,
                        unsigned jobs, std::string& error);

}  // namespace frostlark::scenes
