// sdl_audio.h: the audio engine on SDL_mixer (the audio seam: only its .cpp includes SDL).
// Depends on: audio.h, log.h. Sounds are decoded once and cached by file name. SDL_mixer's
// channel-finished notice arrives on the audio thread; it is queued and delivered as a
// finish callback on the main thread in update().
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio.h"

namespace engine {

class Log;

/// Opens the audio device (SDL_AUDIODRIVER=dummy works without a sound card). Returns null,
/// with one log line, when no device can be opened.
std::unique_ptr<Audio> createSdlAudio(const std::filesystem::path& assetsRoot, Log& log);

/// Duration in seconds of a sound file, from SDL_mixer (the music decoders' length where they
/// give one, else the whole file decoded); negative when unreadable.
double soundDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
