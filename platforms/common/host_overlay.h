// host_overlay.h: what the desktop and the web host services draw over the game, the same
// on both: the rewarded video (a video counts as loaded kVideoLoadSeconds after start and
// after each show; showing it puts a dimmer with a "Video" panel, a countdown and a close box
// over the game that takes every touch; watching to the end earns one reward, reported once;
// closing early earns nothing) and the short note (a line on a dark box that fades away).
// Both live in the director's overlay, above every scene.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {
class Bridge;
class Engine;
class Label;
class Node;
}  // namespace engine

namespace platform_common {

/// The overlay root: a plain node installed on engine's director, holding the host's drawings.
engine::Node* overlayRoot(engine::Engine& engine);

/// Seconds of host time until a (new) video counts as loaded: after start and after each show.
inline constexpr double kVideoLoadSeconds = 3.0;
/// Seconds a video runs before its reward is earned.
inline constexpr double kVideoSeconds = 5.0;

/// The rewarded video and its overlay. One per host; reset() for each new engine.
class RewardedVideo {
  public:
    /// A new engine: no overlay (the old one went with its engine), a new video loads.
    void reset(engine::Engine& engine);
    /// Registers the video's methods (initialise, loaded?, show, reward granted?) on bridge.
    /// The video outlives the bridge's use of it.
    void registerOn(engine::Bridge& bridge);

    /// Loaded and not showing.
    bool ready() const { return loaded_ && !showing_; }
    /// Shows the overlay when a video is ready; does nothing otherwise.
    void show();
    /// True once for each video watched to the end.
    bool takeReward();
    /// Once a frame with the frame's dt (seconds): the countdown, the end of a show (a tap
    /// on the close box ends it here, in the next update), the loading of the next video.
    void update(double dt);

  private:
    void end(bool watchedToTheEnd);

    engine::Engine* engine_ = nullptr;
    bool loaded_ = false;
    double untilLoaded_ = kVideoLoadSeconds;
    bool showing_ = false;
    double remaining_ = 0;
    int unreportedRewards_ = 0;
    /// The close box was tapped; the overlay goes in the next update.
    bool closeRequested_ = false;
    // The overlay tree while a video shows (owned by the director).
    engine::Node* overlay_ = nullptr;
    engine::Label* countdown_ = nullptr;
};

/// Where a platform puts its notes: the box's centre (design units), its colour and its z
/// in the overlay (the video overlay is at z 10).
struct NoteStyle {
    engine::Vec2 centre;
    engine::Color4 colour;
    int z = 0;
};

/// A short line on a dark box, so that it reads over snow as well as over sky; it stays
/// 2 s, then fades in 0.5 s and goes.
void showNote(engine::Engine& engine, const std::string& text, const NoteStyle& style);

}  // namespace platform_common
