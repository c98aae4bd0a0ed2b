// sdl_audio.cpp: the audio engine on SDL_mixer (the audio seam: the only file that includes
// SDL_mixer). Sounds are decoded once into chunks and cached by file; each play takes a free
// mixer channel and gets our own track id.
//
// Ends of tracks are found on the main thread: update() asks the mixer which of our channels
// stopped playing (a paused channel still counts as playing). That keeps SDL_mixer's
// audio-thread callback, and any state shared with it, out of the picture; and play() reaps
// ended channels before taking one, so a channel is never mistaken for its next user. A
// looping track is replayed when its channel ends, so looping can be switched on at any time.
#include "engine/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>  // clamp of volumes
#include <array>
#include <cstdint>
#include <fstream>  // the first bytes of a sound file, checked before the mixer opens it
#include <map>
#include <utility>  // exchange
#include <vector>

#include "engine/assets.h"  // assetNameProblem: sound names stay inside the assets folder
#include "engine/log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkBytes = 2048;
constexpr int kMeasureChunkBytes = 256;
constexpr int kMixChannels = 32;
constexpr int kMaxMixChannels = 256;

/// The "channel" of the one track streamed through SDL_mixer's music stream.
constexpr int kStreamChannel = -2;

}  // namespace

bool isMp3Name(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".mp3";
}

std::string mp3FileProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "no such file";
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 10> head{};
    auto readAt = [&](uint64_t at, size_t n) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(
            in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(n)));
    };
    // An ID3v2 tag first: "ID3", version, flags, then its size in 7-bit bytes.
    uint64_t at = 0;
    if (size >= 3 && readAt(0, 3) && head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
        if (size < 10 || !readAt(0, 10)) return "cut short (in its tag)";
        const uint64_t tag = uint64_t{head[6] & 0x7Fu} << 21 | uint64_t{head[7] & 0x7Fu} << 14 |
                             uint64_t{head[8] & 0x7Fu} << 7 | uint64_t{head[9] & 0x7Fu};
        at = 10 + tag + ((head[5] & 0x10) ? 10 : 0);
    }
    if (at + 4 > size || !readAt(at, 4)) return "cut short (no audio frame)";
    const unsigned char b1 = head[1], b2 = head[2];
    if (head[0] != 0xFF || (b1 & 0xE0) != 0xE0) return "not an MP3 file (no frame header)";
    const int version = (b1 >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (b1 >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    if (version == 1 || layer == 0 || bitrateIndex == 15 || rateIndex == 3)
        return "not an MP3 file (a frame header with reserved values)";
    if (bitrateIndex == 0) return {};  // free format: no length to check
    // kbit/s by [MPEG-1?][layer I, II, III][index].
    static constexpr int kBitrates[2][3][15] = {
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
    const uint64_t bitrate = uint64_t(kBitrates[mpeg1][layerIndex][bitrateIndex]) * 1000;
    const uint64_t rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const uint64_t padding = (b2 >> 1) & 1;
    uint64_t frame = 0;
    if (layerIndex == 0) {
        frame = (12 * bitrate / rate + padding) * 4;
    } else {
        frame = (layerIndex == 2 && !mpeg1 ? 72 : 144) * bitrate / rate + padding;
    }
    if (at + frame > size) return "cut short (in its first audio frame)";
    return {};
}

namespace {

class SdlAudio : public Audio {
  public:
    SdlAudio(std::filesystem::path root, Log& log, double streamFromSeconds)
        : root_(std::move(root)), log_(log), streamFromSeconds_(streamFromSeconds) {
        allocated_ = Mix_AllocateChannels(kMixChannels);
    }
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [file, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        for (auto& [file, music] : streams_) {
            if (music) Mix_FreeMusic(music);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int play(const std::string& file, bool loop, float volume) override {
        reap();
        if (!playable(file)) return -1;
        // A long sound (the background music) streams from its file instead of being decoded
        // whole into memory; one stream at a time, any further long sound takes a channel.
        if (Mix_Music* music = streamFor(file); music && !streaming()) {
            Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
            if (Mix_PlayMusic(music, 0) == 0) {
                const int id = nextId_++;
                tracks_[id] = Track{file, nullptr, kStreamChannel, loop, volume, nullptr};
                return id;
            }
        }
        Mix_Chunk* chunk = chunkFor(file);
        if (!chunk) return -1;
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0 && allocated_ < kMaxMixChannels) {
            allocated_ = Mix_AllocateChannels(std::min(allocated_ * 2, kMaxMixChannels));
            channel = Mix_PlayChannel(-1, chunk, 0);
        }
        if (channel < 0) {
            log_.error("sound %s: no free channel (%s)", file.c_str(), Mix_GetError());
            return -1;
        }
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        const int id = nextId_++;
        tracks_[id] = Track{file, chunk, channel, loop, volume, nullptr};
        return id;
    }
    void setLoop(int id, bool loop) override {
        auto it = tracks_.find(id);
        if (it != tracks_.end()) it->second.loop = loop;
    }
    void setFinishCallback(int id, FinishCallback cb) override {
        auto it = tracks_.find(id);
        if (it != tracks_.end()) it->second.onFinish = std::move(cb);
    }
    void stop(int id) override {
        auto it = tracks_.find(id);
        if (it == tracks_.end()) return;
        const int channel = it->second.channel;
        tracks_.erase(it);  // forgotten first: its end is never reported
        if (channel == kStreamChannel) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(channel);
        }
    }
    void stopAll() override {
        tracks_.clear();
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    void pauseAll() override {
        // The mixer marks a paused channel with the tick count of the pause, and 0 means
        // "not paused": a pause in the first millisecond after SDL starts would not hold.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
    void resumeAll() override {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
    std::vector<int> activeTracks() const override {
        std::vector<int> ids;
        for (const auto& [id, t] : tracks_) ids.push_back(id);
        return ids;
    }
    void update(double) override {
        reap();
        // Taken out first: a callback may play (and so reap) again.
        auto ended = std::exchange(ended_, {});
        for (auto& e : ended) {
            if (e.onFinish) e.onFinish(e.id, e.file);
        }
    }

  private:
    struct Track {
        std::string file;
        Mix_Chunk* chunk;
        int channel;
        bool loop;
        float volume;
        FinishCallback onFinish;
    };

    struct Ended {
        int id;
        std::string file;
        FinishCallback onFinish;
    };

    /// Replays looping tracks whose channel ended and moves the others to ended_, where
    /// update() reports them.
    void reap() {
        for (auto it = tracks_.begin(); it != tracks_.end();) {
            Track& t = it->second;
            const bool stream = t.channel == kStreamChannel;
            if (stream ? Mix_PlayingMusic() != 0 : Mix_Playing(t.channel) != 0) {
                ++it;
                continue;
            }
            if (t.loop && stream) {
                Mix_VolumeMusic(static_cast<int>(t.volume * MIX_MAX_VOLUME));
                if (Mix_PlayMusic(streams_[t.file], 0) == 0) {
                    ++it;
                    continue;
                }
            } else if (t.loop) {
                const int channel = Mix_PlayChannel(t.channel, t.chunk, 0);
                if (channel >= 0) {
                    Mix_Volume(channel, static_cast<int>(t.volume * MIX_MAX_VOLUME));
                    t.channel = channel;
                    ++it;
                    continue;
                }
            }
            ended_.push_back({it->first, t.file, std::move(t.onFinish)});
            it = tracks_.erase(it);
        }
    }

    bool streaming() const {
        for (const auto& [id, t] : tracks_)
            if (t.channel == kStreamChannel) return true;
        return false;
    }

    /// False, with one line the first time, for an MP3 file the mixer's loaders must not be
    /// given: missing, cut short or no MP3 at all (they would leak on such a file).
    /// A name that leaves the assets folder is refused the same way.
    bool playable(const std::string& file) {
        auto it = problems_.find(file);
        if (it == problems_.end()) {
            const std::string outside = assetNameProblem(file);
            if (!outside.empty()) {
                it = problems_.emplace(file, outside).first;
                log_.error("sound %s: refused, the name must stay inside the assets folder %s (%s)",
                           file.c_str(), root_.c_str(), outside.c_str());
                return false;
            }
            it = problems_.emplace(file, isMp3Name(file) ? mp3FileProblem(root_ / file) : "").first;
            if (!it->second.empty())
                log_.error("sound %s: cannot be played (%s)", (root_ / file).c_str(),
                           it->second.c_str());
        }
        return it->second.empty();
    }

    /// The file's stream when it plays for streamFromSeconds_ or longer; else null.
    Mix_Music* streamFor(const std::string& file) {
        auto it = streams_.find(file);
        if (it != streams_.end()) return it->second;
        Mix_Music* music = Mix_LoadMUS((root_ / file).c_str());
        if (music && Mix_MusicDuration(music) < streamFromSeconds_) {
            Mix_FreeMusic(music);
            music = nullptr;
        }
        streams_[file] = music;  // short or unreadable: decided once
        return music;
    }

    Mix_Chunk* chunkFor(const std::string& file) {
        auto it = chunks_.find(file);
        if (it != chunks_.end()) return it->second;
        const std::filesystem::path path = root_ / file;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) log_.error("sound %s: cannot be played (%s)", path.c_str(), Mix_GetError());
        chunks_[file] = chunk;  // a failure is remembered too: logged once
        return chunk;
    }

    std::filesystem::path root_;
    Log& log_;
    double streamFromSeconds_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> streams_;
    std::map<std::string, std::string> problems_;  // by MP3 file: why it cannot play, or empty
    std::map<int, Track> tracks_;
    std::vector<Ended> ended_;
    int nextId_ = 1;
    int allocated_ = kMixChannels;
};

/// Opens the mixer if nobody has; true when it is open (opened says whether we did).
bool ensureMixerOpen(bool& opened, std::string& error) {
    opened = false;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Opened only to decode: a short buffer, since closing the device waits out two of them.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kMeasureChunkBytes) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened = true;
    return true;
}

}  // namespace

std::unique_ptr<Audio> createSdlAudio(const std::filesystem::path& assetsRoot, Log& log,
                                      double streamFromSeconds) {
    // Both are counted by SDL: the engine's destructor closes what this opened.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.error("audio: cannot start SDL audio (%s); sounds are silent", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
        log.error("audio: cannot open the audio device (%s); sounds are silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    return std::make_unique<SdlAudio>(assetsRoot, log, streamFromSeconds);
}

SoundMeter::SoundMeter() {
    std::string error;
    ready_ = ensureMixerOpen(opened_, error);
}

SoundMeter::~SoundMeter() {
    if (opened_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

double SoundMeter::secondsOf(const std::filesystem::path& file) const {
    if (!ready_) return -1;
    if (isMp3Name(file.string()) && !mp3FileProblem(file).empty()) return -1;
    double seconds = -1;
    // The music decoders take the length from the file's headers and frames, so a long track
    // (the background music) is not decoded whole just to be timed; what they cannot time is.
    if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
        seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
    }
    Mix_Chunk* chunk = seconds > 0 ? nullptr : Mix_LoadWAV(file.c_str());
    if (chunk) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
        if (freq > 0 && channels > 0 && bytesPerSample > 0) {
            seconds = static_cast<double>(chunk->alen) /
                      (static_cast<double>(freq) * channels * bytesPerSample);
        }
        Mix_FreeChunk(chunk);
    }
    return seconds;
}

double soundDurationSeconds(const std::filesystem::path& file) {
    return SoundMeter().secondsOf(file);
}

}  // namespace engine
