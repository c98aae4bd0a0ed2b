// scene_gate.h: leaving for a screen whose files may not be on hand yet (the browser brings
// a level's scene in when it is chosen). Where they are on hand this is the plain 0.5 s
// fade; where they are not, the screen that leaves stays as it is, its input off, under a
// waiting node that asks for the files each frame (the platform shows its progress over
// it), then builds the new screen and fades to it once they have arrived, so a half-built
// screen is never shown. Should the player give up waiting (the platform's note offers a way
// back when the files cannot be brought in), the waiting node goes and the screen that was
// left takes input again, as it was.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace screen {

using SceneMaker = std::function<std::unique_ptr<engine::Scene>()>;

/// Replaces the running scene through the 0.5 s fade with make()'s scene, built once every
/// one of files can be read (at once when they already can; never if the player gives up).
void replaceWithFadeWhenReady(std::vector<std::string> files, SceneMaker make);

/// Asks for files ahead of need, quietly (nothing waits for them).
void prefetch(const std::vector<std::string>& files);

/// The waiting node's name (for inspection).
inline constexpr const char* kWaitingSceneName = "waitingForFiles";

}  // namespace screen
