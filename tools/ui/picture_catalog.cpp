// Picture catalogue: gathers the families into one list. Depends on the pictures_*.cpp files.
#include "picture_catalog.hpp"

namespace frostlark::ui {

std::vector<PictureRecipe> interfacePictures() {
    std::vector<PictureRecipe> all;
    for (auto family : {playPictures, popupPictures, menuPictures, promoPictures}) {
        for (PictureRecipe& r : family()) all.push_back(std::move(r));
    }
    return all;
}

}  // namespace frostlark::ui
