// sound_toggles.h: the music and sound-effect switches shared by the main menu's settings
// popup and the play screen's pause popup: flip the global, show the switch's new picture,
// start or stop the music, store the setting and flush.
#pragma once

namespace engine {
class Sprite;
}

namespace toggles {

inline constexpr const char* kOnPicture = "Pause_On.png";
inline constexpr const char* kOffPicture = "Pause_Off.png";

/// The switch picture for a setting (on only when exactly 1).
const char* pictureFor(int setting);
/// The music switch: "ToolTapSFX.mp3"; MUSIC 1 -> 0 (stop BGSNDVAL) or -> 1 (PlaySoundBG);
/// the new picture on toggle; "MUSIC" stored and flushed.
void toggleMusic(engine::Sprite* toggle);
/// The sound switch: when on, "ToolTapSFX.mp3" then off; when off, on silently; the new
/// picture on toggle; "EFFECTFLAG" stored and flushed.
void toggleEffects(engine::Sprite* toggle);

}  // namespace toggles
