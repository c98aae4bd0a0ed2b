// Picture catalogue: gathers the families into one list and gives each picture its shadow
// margin; the families are the pictures_*.cpp files.
#include "picture_catalog.h"

#include "shadow_margins.h"

namespace frostlark::uiart {

std::vector<PictureRecipe> interfacePictures() {
    std::vector<PictureRecipe> all;
    for (auto family : {playPictures, popupPictures, menuPictures, promoPictures}) {
        for (PictureRecipe& r : family()) {
            r.pad = shadowMargin(r.name);
            all.push_back(std::move(r));
        }
    }
    return all;
}

}  // namespace frostlark::uiart
