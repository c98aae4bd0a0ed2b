// asset_names.h: the names of asset files that more than one file of the game loads: the
// fonts, the tap sounds and other shared sounds, the pictures and particle files of several
// screens. A name used by one file only stays a constant beside its use.
#pragma once

namespace asset_names {

// Fonts.
inline constexpr const char* kFontCooper = "COOPBL.TTF";
inline constexpr const char* kFontRounded = "ARLRDBD.TTF";
inline constexpr const char* kFontArial = "fonts/arial.ttf";

// Sounds.
inline constexpr const char* kBackgroundMusic = "BGSound.mp3";
/// A tapped sprite button.
inline constexpr const char* kButtonTapSound = "ButtonTapSFX.mp3";
/// Other taps: tiles, switches, the play button, the popups' own buttons.
inline constexpr const char* kToolTapSound = "ToolTapSFX.mp3";
/// Hints gained or used.
inline constexpr const char* kHintGainSound = "HO_Hint_Gain.mp3";

// Pictures and particle files shared by several screens or popups.
/// The main menu's background: the largest picture of the first frame, decoded ahead at launch.
inline constexpr const char* kMenuBackground = "MS_BG.png";
/// The darkening backdrop behind every popup.
inline constexpr const char* kPopupBackdrop = "MsgBG.png";
/// The message popup's frame (also the rate prompt's).
inline constexpr const char* kMessageFrame = "MsgPop.png";
/// The settings and pause popups' panel.
inline constexpr const char* kSettingsPanel = "SettingPop.png";
/// The free-hint button of the main menu and the result popup.
inline constexpr const char* kFreeHintButton = "ShopPanBtn8.png";
/// The level select's header boxes and the main menu's button bar.
inline constexpr const char* kButtonBar = "MS_BtnB.png";
/// The hint icon of the level select's header and the main menu's flying hints.
inline constexpr const char* kHintIcon = "LS_Hint.png";
inline constexpr const char* kSnowParticles = "SnowPar.plist";

}  // namespace asset_names
