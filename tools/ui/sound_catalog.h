// Sound catalogue: every sound file the game plays, as a name and a synthesis recipe.
// Effects are mono; the background tune is stereo. The recipes are in
// sound_effects.cpp and carol_tune.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace frostlark::uiart {

struct RenderedSound {
    std::vector<float> left;
    std::vector<float> right;  ///< empty for mono
};

struct SoundRecipe {
    std::string name;  ///< file name relative to the assets root
    int kbps = 96;
    std::function<RenderedSound()> render;
};

std::vector<SoundRecipe> soundEffects();
/// "BGSound.mp3": the looping carol.
SoundRecipe carolTune();

}  // namespace frostlark::uiart
