// sdl_audio.h: the audio engine on SDL_mixer (the audio seam: only its .cpp includes SDL).
// Sounds are decoded once and cached by file name (long ones
// stream instead, see createSdlAudio). SDL_mixer's channel-finished notice arrives on the
// audio thread; it is queued and delivered as a finish callback on the main thread in update().
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.h"

namespace engine {

class Log;

/// Sounds this long or longer stream from their file (seconds).
inline constexpr double kStreamFromSeconds = 8.0;

/// Opens the audio device (SDL_AUDIODRIVER=dummy works without a sound card). Returns null,
/// with one log line, when no device can be opened. A sound of streamFromSeconds or longer
/// (the background music) streams from its file, one such track at a time, instead of being
/// decoded whole into memory.
std::unique_ptr<Audio> createSdlAudio(const std::filesystem::path& assetsRoot, Log& log,
                                      double streamFromSeconds = kStreamFromSeconds);

/// Why an MP3 file cannot be played, or empty: missing, cut short before the end of its tag
/// or of its first audio frame, or with no frame header after its tag. The mixer's loaders
/// are given only files that pass (they leak on some that do not).
std::string mp3FileProblem(const std::filesystem::path& file);
/// True when the file name ends in ".mp3", in any case.
bool isMp3Name(const std::string& name);

/// Times sound files with SDL_mixer (the music decoders' length where they give one, else the
/// whole file decoded). Decoding needs the mixer open: it opens it if nobody has and closes it
/// when it goes (closing waits for SDL's audio thread, so one meter times many files).
class SoundMeter {
  public:
    SoundMeter();
    ~SoundMeter();
    SoundMeter(const SoundMeter&) = delete;
    SoundMeter& operator=(const SoundMeter&) = delete;
    /// Duration in seconds of a sound file; negative when unreadable.
    double secondsOf(const std::filesystem::path& file) const;

  private:
    bool ready_ = false;
    bool opened_ = false;
};

/// Duration in seconds of one sound file (a meter of its own); negative when unreadable.
double soundDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
