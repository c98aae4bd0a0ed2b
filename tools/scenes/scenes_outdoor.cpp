// Outdoor compositions: each scene is composed in a function of its own, the open-air places
// in scenes_open_air.cpp, the town scenes in scenes_town.cpp, the
// park, the chalet and the cabin in scenes_country.cpp, the waterfront in
// scenes_waterfront.cpp; this picks the one of a scene number.
#include "scene_book.hpp"
#include "scenes_country.hpp"
#include "scenes_open_air.hpp"
#include "scenes_town.hpp"
#include "scenes_waterfront.hpp"

namespace frostlark::scenes {

SceneFrame scenePaintOutdoor(int number, Painter& p) {
    switch (number) {
        case 1:
            return paintVillageStreet(p);
        case 2:
            return paintFrozenLake(p);
        case 4:
            return paintChristmasMarket(p);
        case 11:
            return paintStation(p);
        case 15:
            return paintLighthouse(p);
        case 16:
            return paintMountainChalet(p);
        case 20:
            return paintChurchSquare(p);
        case 21:
            return paintIceRink(p);
        case 24:
            return paintSnowmanPark(p);
        case 27:
            return paintForestCabin(p);
        case 28:
            return paintSkiSlope(p);
        case 29:
            return paintHarbour(p);
        default:
            return {};
    }
}

}  // namespace frostlark::scenes
