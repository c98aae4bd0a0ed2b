// SceneBook: dispatch from a scene number to its composition, with the scene's own choices
// for the shared brushes (what its shelves hold, how its houses are built).
#include "scene_book.hpp"

namespace frostlark::scenes {

namespace {

PainterLook lookOf(int number) {
    using G = Goods;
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
        default:
            break;
    }
    return l;
}

}  // namespace

SceneFrame scenePaint(int number, Painter& p) {
    p.setLook(lookOf(number));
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
