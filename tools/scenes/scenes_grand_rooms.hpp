// The grand rooms: the music room, the museum hall, the feast hall and the castle ballroom,
// each a composition of its own whose things rest on the lids, racks, glass shelves, plinths,
// tables and gallery rails it paints (each listed in the frame with what belongs on it).
// Depends on scene_book.hpp.
#pragma once

#include "scene_book.hpp"

namespace frostlark::scenes {

/// The music room seen into its corner: the gallery above, the grand piano with its lid up,
/// the shelves of scores, the window seat, an open instrument case and a table of instruments.
SceneFrame paintMusicRoom(Painter& p);
/// The museum hall under its gallery: two vitrines of glass shelves, plinths, a wall rack of
/// arms, a flat case in front and the side of a vitrine framing the left edge.
SceneFrame paintMuseumHall(Painter& p);
/// The feast hall down its length: the high table on the dais at the far end, the sideboard,
/// the mantel, the minstrels' gallery and the end of a laid table in front.
SceneFrame paintFeastHall(Painter& p);
/// The castle ballroom: steps up to the musicians' dais, the balcony above, the laid buffet,
/// the window seats between the columns and the gift table by the tree.
SceneFrame paintCastleBallroom(Painter& p);

}  // namespace frostlark::scenes
