// sound_durations.cpp: the per-file cache of sound lengths.
#include "platforms/offscreen/sound_durations.h"

#include <iostream>  // the one line about a sound that cannot be played

#include "engine/assets.h"

namespace offscreen {

double SoundDurations::secondsOf(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    // The runner plays no sound, but says once what the game's audio engine would say about
    // a file it could not play.
    std::string problem = engine::assetNameProblem(file);
    if (problem.empty()) {
        std::error_code ec;
        if (engine::isMp3Name(file)) {
            problem = engine::mp3FileProblem(root_ / file);
        } else if (!std::filesystem::is_regular_file(root_ / file, ec)) {
            problem = "no such file";
        }
    }
    if (!problem.empty()) {
        std::cerr << "error: sound " << (root_ / file).string() << ": cannot be played (" << problem
                  << ")\n";
        cache_.emplace(file, kUnknownSeconds);
        return kUnknownSeconds;
    }
    if (!meter_) meter_ = std::make_unique<engine::SoundMeter>();
    double seconds = meter_->secondsOf(root_ / file);
    if (!(seconds >= 0)) seconds = kUnknownSeconds;
    cache_.emplace(file, seconds);
    return seconds;
}

}  // namespace offscreen
