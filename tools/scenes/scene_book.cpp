// SceneBook: the table from a scene number to its composition, with the scene's own choices
// for the shared brushes (what its shelves hold, how its houses are built).
#include "scene_book.hpp"

#include "layout_table.hpp"

#include "scenes_country.hpp"
#include "scenes_country_rooms.hpp"
#include "scenes_grand_rooms.hpp"
#include "scenes_hall.hpp"
#include "scenes_homes.hpp"
#include "scenes_house.hpp"
#include "scenes_kitchens.hpp"
#include "scenes_open_air.hpp"
#include "scenes_rooms.hpp"
#include "scenes_town.hpp"
#include "scenes_waterfront.hpp"
#include "scenes_workshops.hpp"

namespace frostlark::scenes {

namespace {

// Turns a scene number into a painted picture by joining two lookups: a switch that picks the look
// of the shared brushes and a constant table that gives the function painting the scene. The look
// goes to the Painter first, because a composition paints with whatever look is already set. The
// table is indexed straight from the number, which is sound only while its rows stay in scene
// order, so a compile-time check guards that order. Nothing here changes between calls; what
// varies is held by the Painter passed in.
PainterLook lookOf(int number) {
    using G = Goods;
    // Starts from the default look; each case replaces either the houses or the shelf goods and
    // leaves the other at its default.
    PainterLook l;
    switch (number) {
        case 1:
            l.houses = HouseStyle::Timbered;
            break;
        case 3:
            l.shelfGoods = {G::Books, G::Candles};
            break;
        case 4:
            l.houses = HouseStyle::SteppedGable;
            break;
        case 5:
            l.shelfGoods = {G::Toys, G::Tins, G::Boxes, G::Toys};
            break;
        case 6:
            l.shelfGoods = {G::Plates, G::Jars};
            break;
        case 11:
            l.houses = HouseStyle::Stone;
            break;
        case 12:
            l.shelfGoods = {G::Jars, G::Boxes, G::Jars};
            break;
        case 14:
            l.shelfGoods = {G::Toys};
            break;
        case 16:
            l.houses = HouseStyle::Chalet;
            break;
        case 18:
            l.shelfGoods = {G::Tins, G::Bottles};
            break;
        case 19:
            l.shelfGoods = {G::Books};
            break;
        case 20:
            l.houses = HouseStyle::Stone;
            break;
        case 21:
            l.houses = HouseStyle::Chalet;
            break;
        case 22:
            l.shelfGoods = {G::Cups, G::Plates, G::Tins};
            break;
        case 26:
            l.shelfGoods = {G::Toys, G::Boxes, G::Toys, G::Books, G::Toys, G::Boxes};
            break;
        case 28:
            l.houses = HouseStyle::Chalet;
            break;
        case 29:
            l.houses = HouseStyle::SteppedGable;
            break;
        case 30:
            l.shelfGoods = {G::Boxes, G::Yarn, G::Candles, G::Boxes};
            break;
        case 31:
            l.shelfGoods = {G::Yarn, G::Boxes};
            break;
        case 32:
            l.shelfGoods = {G::Jars, G::Bottles, G::Tins, G::Jars, G::Bottles, G::Tins};
            break;
        // Scenes without a choice of their own, such as 2 or 7, and numbers outside the book keep
        // the default look.
        default:
            break;
    }
    return l;
}

/// Each scene's composition, by its number: entry i is scene i + 1.
struct SceneEntry {
    int number;
    SceneFrame (*paint)(Painter&);
};

constexpr SceneEntry kScenes[] = {
    {1, paintVillageStreet},     {2, paintFrozenLake},      {3, paintLivingRoom},
    {4, paintChristmasMarket},   {5, paintToyWorkshop},     {6, paintCookieKitchen},
    {7, paintLibrary},           {8, paintAttic},           {9, paintBakery},
    {10, paintWinterGreenhouse}, {11, paintStation},        {12, paintCandyShop},
    {13, paintPostOffice},       {14, paintChildsBedroom},  {15, paintLighthouse},
    {16, paintMountainChalet},   {17, paintSleighBarn},     {18, paintForestCabin},
    {19, paintMusicRoom},        {20, paintChurchSquare},   {21, paintIceRink},
    {22, paintTeaRoom},          {23, paintFeastHall},      {24, paintSnowmanPark},
    {25, paintObservatory},      {26, paintToyShop},        {27, paintCabinInTheWoods},
    {28, paintSkiSlope},         {29, paintHarbour},        {30, paintWrappingRoom},
    {31, paintSewingRoom},       {32, paintPantry},         {33, paintMuseumHall},
    {34, paintTheatreStage},     {35, paintCastleBallroom},
};

// Walks the rows with the number each should carry. If row 7 were missing, the seventh row would
// hold 8 where 7 is expected, and the result is false.
constexpr bool numberedInOrder() {
    int expected = 1;
    for (const SceneEntry& e : kScenes)
        if (e.number != expected++ || e.paint == nullptr) return false;
    // After 35 good rows `expected` is 36, so a table cut short or grown too long fails here even
    // when its numbers run in order.
    return expected == kSceneCount + 1;
}
static_assert(numberedInOrder(), "kScenes lists scenes 1 to 35, once each, in order");

}  // namespace

SceneComposition sceneComposition(int number) {
    // Must come before the indexing below: number 0 would read kScenes[-1].
    if (number < 1 || number > kSceneCount) return nullptr;
    // Scene 1 is at index 0 and scene 35 at index 34.
    return kScenes[number - 1].paint;
}

SceneFrame scenePaint(int number, Painter& p) {
    // Replaces the look on every call, so a painter used for several scenes does not carry one
    // scene's houses or shelves into the next.
    p.setLook(lookOf(number));
    const SceneComposition paint = sceneComposition(number);
    // A number outside the book paints nothing and returns a frame of default values with no
    // stands.
    return paint ? paint(p) : SceneFrame{};
}

}  // namespace frostlark::scenes
