// fixture_assets.h: the fixture application's asset folder, written by the tests: solid
// colour pictures and silent sounds of known lengths.
#pragma once

#include <filesystem>

namespace runner_test {

/// Seconds that "click.wav" and "music.wav" play.
constexpr double kClickSeconds = 0.25;
constexpr double kMusicSeconds = 1.0;

/// Writes red.png (100 x 100, red), button.png (80 x 80, green), click.wav and music.wav
/// into folder (created if needed). Returns false if any write fails.
bool writeFixtureAssets(const std::filesystem::path& folder);

}  // namespace runner_test
