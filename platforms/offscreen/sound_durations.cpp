// sound_durations.cpp: the per-file cache of sound lengths.
// Depends on: sound_durations.h, engine/sdl_audio.h.
#include "platforms/offscreen/sound_durations.h"

namespace offscreen {

double SoundDurations::secondsOf(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    if (!meter_) meter_ = std::make_unique<engine::SoundMeter>();
    double seconds = meter_->secondsOf(root_ / file);
    if (!(seconds >= 0)) seconds = kUnknownSeconds;
    cache_.emplace(file, seconds);
    return seconds;
}

}  // namespace offscreen
