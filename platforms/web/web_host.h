// web_host.h: the host application's services in the browser, registered on the host bridge
// under the names of host/host_names.h:
//   rewarded video: platforms/common/host_overlay.h (loads a few seconds after start and
//     after each show; an overlay over the game that takes every touch; one reward for a video
//     watched to the end, reported once by ISREWARDGRANT; none for one closed early).
//   connectivity: the browser's online state (navigator.onLine), read on each question.
//   share: the Web Share API where the browser has it, else the store page goes to the
//     clipboard, with a short note on screen.
//   review: the store page in a new tab.
//   reminder: a browser notification when the player has allowed them; every request is also
//     recorded in localStorage ("frostlark.reminders", a JSON list).
// Every call is also appended to window.frostlarkHost.calls, for the end-to-end tests.
#pragma once

namespace engine {
class Engine;
}

namespace web {

/// Registers every host method on engine.bridge(). Call once after the engine exists.
void installWebHost(engine::Engine& engine);
/// Called once a frame by the web main loop with the frame's dt (seconds): keeps the video
/// readiness and overlay up to date.
void updateWebHost(double dt);

}  // namespace web
