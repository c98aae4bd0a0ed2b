// scene_gate.h: leaving for a screen whose files may not be on hand yet (the browser brings
// a level's scene in when it is chosen). Where they are on hand this is the plain 0.5 s
// fade; where they are not, the fade goes to a black waiting scene (the fade's own middle
// colour, over which the platform shows its progress) that builds the screen and fades to
// it once the files have arrived, so a half-built screen is never shown.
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
/// one of files can be read (at once when they already can).
void replaceWithFadeWhenReady(std::vector<std::string> files, SceneMaker make);

/// Asks for files ahead of need, quietly (nothing waits for them).
void prefetch(const std::vector<std::string>& files);

/// The waiting scene's name (for inspection).
inline constexpr const char* kWaitingSceneName = "waitingForFiles";

}  // namespace screen
