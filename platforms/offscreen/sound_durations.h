// sound_durations.h: how long each sound file plays, decoded once per file and kept for the
// runner's whole life, so the virtual audio ends tracks at their real lengths. One meter (the
// mixer opened to decode) serves them all: closing it waits for SDL's audio thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/sdl_audio.h"

namespace offscreen {

class SoundDurations {
  public:
    explicit SoundDurations(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}
    /// Seconds that file (relative to the assets root) plays; 1 s when it cannot be read.
    double secondsOf(const std::string& file);

    static constexpr double kUnknownSeconds = 1.0;

  private:
    std::filesystem::path root_;
    std::map<std::string, double> cache_;
    std::unique_ptr<engine::SoundMeter> meter_;  // made at the first file timed
};

}  // namespace offscreen
