// background_music.h: PlaySoundBG, the one way the background music is started (at launch,
// on return to the foreground, and by the music switches). The track's id is BGSNDVAL
// (state/globals.h); whoever stops the music stops that id.
#pragma once

/// Starts the background music when MUSIC is 1: "BGSound.mp3", looped, restarted by its
/// completion handler. Does not stop a track that already plays (callers stop BGSNDVAL).
void PlaySoundBG();
