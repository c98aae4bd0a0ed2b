// host_activity.h: the game's calls to the host activity class: sharing the game and the
// review flow. Both return nothing; a missing method is skipped.
// The calls go through the engine context's bridge (Engine::current().bridge()).
#pragma once

namespace host {

/// "ShareApp" ()V: lets the player share the game.
void shareApp();
/// "showReview" ()V: lets the player review the game.
void showReview();

}  // namespace host
