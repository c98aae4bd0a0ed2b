// Picture catalogue: every picture the interface group writes, as a name, a pixel size and a
// drawing recipe. The recipes live in the pictures_*.cpp files,
// one file a screen family; particle textures are in particle_files.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "fonts.h"

namespace frostlark::uiart {

struct PictureRecipe {
    std::string name;  ///< file name relative to the assets root
    int width = 0;     ///< pixels
    int height = 0;    ///< pixels
    std::function<void(Canvas&, const Fonts&)> draw;
    /// Transparent margin added around the drawing for its soft shadows (see shadow_margins.h).
    Padding pad{};
};

std::vector<PictureRecipe> playPictures();      ///< bottom panel, slots, clock, hint, marks
std::vector<PictureRecipe> popupPictures();     ///< message, result, pause/settings, rate
std::vector<PictureRecipe> menuPictures();      ///< main menu and level select
std::vector<PictureRecipe> promoPictures();     ///< the four promoted titles
std::vector<PictureRecipe> particleTextures();  ///< textures named by the particle files

/// All interface pictures (every family above except the particle textures).
std::vector<PictureRecipe> interfacePictures();

}  // namespace frostlark::uiart
