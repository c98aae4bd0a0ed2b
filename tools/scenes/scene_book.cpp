// SceneBook: dispatch from a scene number to its composition.
// Depends on scene_book.hpp.
#include "scene_book.hpp"

namespace frostlark::scenes {

SceneFrame scenePaint(int number, Painter& p) {
    switch (number) {
        case 1:
        case 2:
        case 4:
        case 11:
        case 15:
        case 16:
        case 20:
        case 21:
        case 24:
        case 27:
        case 28:
        case 29:
            return scenePaintOutdoor(number, p);
        case 19:
        case 23:
        case 25:
        case 33:
        case 34:
        case 35:
            return scenePaintHall(number, p);
        default:
            return scenePaintIndoor(number, p);
    }
}

}  // namespace frostlark::scenes
