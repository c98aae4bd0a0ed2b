// SceneCatalog: the table of scenes, objects and decoys.
// Objects are distinct within a scene and never among its decoys;
// scene_generator.cpp checks both when it starts.
#include "scene_catalog.hpp"

#include <algorithm>

#include "emoji_atlas.hpp"

namespace frostlark::scenes {

// The formatter measures the emoji strings below by bytes, not by their width, and never
// settles on a layout for them.
// clang-format off

const std::vector<SceneEntry>& sceneCatalog() {
    static const std::vector<SceneEntry> table = {
        {1, "Village street", true, "🔔🧤🎁🏮⛄🧣🕯⭐🔑🎩🛷🌰🎀🧦☕", "🪵📦🧺🍎🥕🪣🧹🐦🎈🥨"},
        {2, "Frozen lake", true, "⛸🥌🏒🧊🧢🧤🐧🦆🎣🧣🥾🦉☕🔦🛷", "🐟🐠🪝🧰🪣🧺🪵🐦"},
        {3, "Living room", false, "🧦🎁🔔🕯🧸⭐🎀🕰📚🪆☕🍪🧶🖼🎄", "📕💡🍎🍊🎈🪴📻🎲🧩🥛"},
        {4, "Christmas market", true, "🥨🍭🍬🏮🎁🧁🍎🥐🍯🧣🎀🔔🕯🪆🍷", "🍊🍐🥖🍞🧀🍪🍩🫖🧺📦"},
        {5, "Toy workshop", false, "🧸🪀🪁🎲🧩🚂🤖🪆🎨🔨🪚🔧🥁🪃🎠", "📦🪵🧶🖍✂📏🧵🎈🪛🖌"},
        {6, "Cookie kitchen", false, "🍪🥛🧁🥧🍰🫖🥄🍳🧂🍯🥚🍓🍒🧈🥣", "🍎🍊🍋🥕🧅🫙🧀🍞🥖🍴"},
        {7, "Library", false, "📚📕📗📘📜🔍🕯🖋✒🧭🔭⌛🪶🗝👓", "📒📓📔🗞🪴🍎☕📎🖼"},
        {8, "Attic", false, "🧳🕰🪞🖼🧸🪆📦🗝🕯🎩🪀🧶🪁☂🎻", "🪣🧹🪜📚🪵🧺🐭🕸"},
        {9, "Bakery", false, "🥐🥖🍞🥨🧁🍰🎂🍩🥧🍪🧈🥚🍯🥛🫓", "🧺🫙🧂🥄🍓🍒🍫🌾🍎"},
        {10, "Winter greenhouse", false, "🌷🌻🌵🍄🌹💐🌺🐞🦋🍋🍅🌶🥕🐌🧤", "🪴🌿🍀🌱🪣🌼🪨🍃🌸🥀"},
        {11, "Snowy station", true, "🧳🎒⏰🎫🗞☂🧣🧤🎩🔔🚂🏮🧸🎁☕", "📦💼👜📰🕰🧺"},
        {12, "Candy shop", false, "🍭🍬🍫🍩🧁🍰🍪🎂🍮🍡🍦🍨🍯🎀🫙", "🍓🍒🍋🍊🍎🎈🥜🍿"},
        {13, "Post office", false, "✉📦📮💌🏷📯🖋✏📎📌✂🗞🔖⏰🔍", "📬📕📒🧵🪴☕🎁🪑"},
        {14, "Christmas Eve bedroom", false, "🧸🧦🎁🌙⭐🕯📖🪀🎈🧣👢🎀🪆🎄🐇", "📚🧩🎲🧶🍪🥛🪁🎨"},
        {15, "Lighthouse", true, "⚓🛟🎣🐚🦀🐟🦈🧭🔦🪝🧤🧣🐧🦭🏮", "🪨🪵🪣🐦📦🐙🦞🧺"},
        {16, "Mountain chalet", true, "🥽🥾🧤🧣🪓🔥🫕🧀☕🦌🐿🦉🛷🔔🎒", "🪵🪨🍎🐦📦🥨🧺🍪"},
        {17, "Sleigh barn", false, "🛷🦌🔔🧺🪣🥕🍎🪵🐴🐈🪓🏮🧹🪢🎀", "📦🌾🐓🐭🪜🧶🧤🍂"},
        {18, "Forest cabin", false, "🪓🪵🔥🫖🍄🌰🦊🦉🧶🕯🏮🗝🥾🧣📻", "🍎📚🪴🧺🪣🍂🪶🥕"},
        {19, "Music room", false, "🎺🎷🎸🎻🪕🪗🥁🎹🎤📯🎧🪘🔔🎼📻", "🕯🪴📚🖼☕🎀🕰🌹"},
        {20, "Church square at night", false, "🔔🕯⭐🏮🎁🕰🗝🎺🎀📯🧣🧤🐦🌙🎄",
         "🪵📦🐈🎈🍎🥨☕🧺"},
        {21, "Ice rink", false, "⛸🏒🥌🧤🧣🥽☕🥨🍬🎈🧊🏆🥇🎀🧢", "🥾👢🛼🏑🥍🏅🥈🥉🍵🥤"},
        {22, "Tea room", false, "🫖☕🍵🍰🧁🥐🍪🥄🍯🥛🫙🌷🕯🗞🍋", "🍩🍞🥖📖🪴🍓🍒🧂"},
        {23, "Feast hall", false, "🍗🥧🍷🥂🍾🕯🧀🍇🍎🍞🍴🥄🥣🎂🍊", "🍐🍒🥖🫖🧂🥕🍋🥨"},
        {24, "Snowman park", true, "⛄🥕🎩🧣🧤🪣🧹🌰🐦🐿🛷🎈🥾🔔🎀", "🪵🪨🍂🦆🐕🍎📦🧺"},
        {25, "Observatory", false, "🔭🪐🌙⭐☄🧭🔮🕯📜🗝⌛🌍🧪⚗🪶", "📕📘📒🖋🕰🪴☕👓"},
        {26, "Toy shop", false,
         "🧸🪀🪁🎲🧩🚂🤖🪆🎨🥁🪃🎠🎈🎁🎀⭐🔔🚗🚀🛼⚽🏀🎳🎯🪄🎮🕹🦆🎺🧶", "📦🖍✏🍭🍬🪅🧵📕"},
        {27, "Cabin in the woods", true,
         "🪓🔥🍄🌰🦊🦉🐿🦌🐇🦔🐦🥾🧤🧣🎩🛷🔔🏮🕯🗝🧺🪣🧹🧢⛄🍎🥕🐻🎒☕", "🪵🪨🍂📦🪶🍁"},
        {28, "Ski slope", true,
         "🌡🥾🧤🧣🧢🥽🎒🛷⛸🥌🏒🧊☕🫕🧀🥨🍫🚡🏆🥇🔔🏮🗺🧭🔦📷⌚🕶🍵🐧", "🎿🪖⛑🏅🥈🥉🥐🥖🧰🚩"},
        {29, "Harbour", true,
         "⚓🛟🎣🐚🦀🐟🐙🦈🧭🔦🪝🪢🦭🐧🦆🐦🏮🔔🧤🧣🥾🪣🧺🗝☕🕯🎩🧊🔭🐡", "📦🪵🪨🐠🦞🐈"},
        {30, "Wrapping room", false,
         "🎁🎀📦✂🧵🪡🧶🏷✏🖍🖌🎨📎📌🧷🔔⭐🕯🧸🪀🎲🪆🍪🥛🍭🍬🎈🪅🎊🎉", "📜📕🧩🪁🧺📏🪵🍎"},
        {31, "Sewing room", false,
         "🧵🪡🧶🧷✂📏📐🪢👗👔👕🧥🧣🧤🧦🎩👒🧢👜👛🎀🪞🕰🫖☕🍪🕯💍📿🪆", "📦🧺📚🪴🌷🖼🐈🧸"},
        {32, "Pantry", false,
         "🍎🍐🍊🍋🍇🍒🍓🥕🧅🥔🧄🌶🍄🌰🥜🧀🍞🥖🥚🍯🫙🧂🥛🍷🍾🧈🥫🍗🥓🐭", "📦🧺🪣🪵🕯🥄🍴🪜"},
        {33, "Museum hall", false,
         "🏺🗿👑💎💍🪙🖼🗝🕰⌛🧭🔭📜🗺🪶🐚🦴🛡⚔🏆🥇🎻📯🔮🪞🏮🕯🪆🦕🌍", "📕🪴👓🎩📦☕🖋"},
        {34, "Theatre stage", false,
         "🎭🎩🪄🎻🎺🥁🎹🎷🎸🪕🪗🎤🎧📯🎼🔔🕯👑💐🌹🎀⭐🌙🩰🎟🕰🪆🎈🧸🎁", "📦🪜🧵📜🎨🍬"},
        {35, "Castle ballroom", false,
         "👑💍💎🪙🕯🏮🔔🎻🎺🥂🍷🍾🎂🍰🧁🍇🍒🌹💐🎀🎁⭐🪞🕰🗝📜🎭🩰🎩🧤", "🍎🍊🥖🪴🖼🍫🍬🫖"},
    };
    return table;
}

namespace {

// The things of each kind of place, from which every scene's dressing is made.
const char* kHome = "🪴🖼📚📕📗🕯🧸🪆🎁🎀🧦🪑🕰💡🪞🧺🧶📻🍎🍊🍪🥛☕🫖🎄🧣🧤🔔⭐🎈🛋🪟🧩🌲";
// The snow of a street, a square or a quay; the wild animals only where woods or a park are
// near.
const char* kWinterOut = "🪵🪨🌲🎄⛄🛷🧣🧤🥾🐦🌰🍂🪶🏮🔔🎁📦🧺🪣🧹🥕🐕🐈🪓🎿🧊";
const char* kWildlife = "🦌🐿🦉🐇🦊🦔🦆";
const char* kKitchen = "🥄🍴🍳🥣🫙🧂🧈🥚🍞🥖🥐🥨🍯🥛🍎🍊🍋🍐🍒🍓🥕🧅🧄🥔🫖☕🍪🧁🥧🍰🧀🌾🥫🔪";
const char* kToys = "🧸🪀🪁🎲🧩🚂🤖🪆🎨🥁🪃🎠🎈🚗🚀🛼⚽🏀🎳🎯🪄🎮🦆🧶🖍✏📏✂🪅🎁🎀🪵📦🔨🪚🔧🪛🧵🖌";
const char* kWorkshop = "🔨🪚🔧🪛🧰🪜📐🖌🧵🪵📦🪣🧹💡🪑🔩⚙🧲🪝🕯☕🍎";
const char* kLibrary = "📙📒📓📔📰🗂📁🖇🪑💡🕰🪴🖼☕🫖🍎🧸🪆📐📏🗃🪔";
const char* kBakery = "🧺🫙🧂🥄🍓🍒🍫🌾🍎🥯🧇🥞🥜🍏🍌🫐🍑🧃☕🫖🕯🪴";
const char* kGreenhouse = "🪴🌿🍀🌱🪣🌼🪨🍃🌸🥀🪻🌾🐝🐛🪱🍂🍁🌲🌳🥒🥬🥦🫑🍆🍓🫐🧅🧄🪺🧺";
const char* kCandyShop = "🥛☕🫖🎁🪅🧸🎊🍏🍑🍇🍉🍌🥥🌰🫘🧺📦🪴🥨🍪🧃🥠🎄🕯🪑💡🛍🪙";
const char* kHall = "🏛🦖🦣🐘🦏🪔🪑🎫🖋📕📘📗🪴🎎🪘🎐🏹🪃🗡🪓⚱🧿📿🔑🔒🎖🏅🥈🥉🎗👓🎩";
const char* kStage = "🎫🪜🧵📜🎨🍬📦🪑💡🔦🎪🤡🃏🎲🎊🎉🪅🥀🌷🌺👒👗👔🧥👞👠🧦🪞🎬📣🎙🔊🪀🪁";
const char* kStudy = "📚📕📗📘📙📒📓📔📜🗞📰🖋✒✏📎📌🔍🕯🧭🔭⌛🪶🗝👓🖼🪴☕🕰🌍🗺🪑";
const char* kMusic = "🎺🎷🎸🎻🪕🪗🥁🎹🎤📯🎧🪘🎼📻🕯🪴📚🖼🕰🌹🎀🪑💡";
const char* kSweets = "🍭🍬🍫🍩🧁🍰🍪🎂🍮🍡🍦🍨🍯🎀🫙🍓🍒🍋🍊🍎🎈🥜🍿🧃🥤🎁";
const char* kGarden = "🌷🌻🌵🍄🌹💐🌺🐞🦋🍋🍅🌶🥕🐌🪴🌿🍀🌱🪣🌼🪨🍃🌸🥀🪻🌾🧤🐝🍎🍒🧺";
const char* kSewing = "🧵🪡🧶🧷✂📏📐🪢👗👔👕🧥🧣🧤🧦🎩👒🧢👜👛🎀🪞👚👖📦🧺📚🪴🌷🖼🐈🧸";
// A frozen lake's shore and jetty: the ice-fisher's gear and catch, a picnic, the birds.
const char* kLake = "🐟🐠🐡🪝🧰🪣🧺🪵🪨🐦🪶🍂🍁🌰🫖🍵🥤🧃🥛🕯🏮🔔🧥🎒👜🪓🔨🪚🧶🧦🪢🧭🗺📷🔭🥫🍎🥐🐿🐇";
// A ski slope's lodge, lift station, podium, rack and snowcat.
const char* kSlope = "🎿🪖⛑👓🧥🧦🎽👢🛼🏅🥈🥉🎖🎫🎟🗞📰🥖🍞🥐🥯🫖🥣🍲🥛🍎🍊🪵🪣🧺🧰🔧🪛🚩🐦🥤🧃🕯🔭🧲";
// A town rink's own things: the hire hut's skates, boots and helmets, the warming hut's drinks
// and snacks, what skaters leave on the boards.
const char* kRink = "🥾👢🛼🎿🪖⛑🏑🥍🏅🥈🥉🎽🕶👓📣🎫🎟🏮🕯🔔⏱🧸🎁🧦🧥🎩🎒👜🧶🎧🔦🪙🍵🫖🥤🧃🧋🥛🍩🥯🥐🌰🍭🍫";
const char* kMuseum = "🏺🗿👑💎💍🪙🖼🗝🕰⌛🧭🔭📜🗺🪶🐚🦴🛡⚔🏆🥇🎻📯🔮🪞🏮🕯🪆🦕🌍🦖🪨📕🪴👓🎩📦☕🖋";
const char* kTheatre = "🎭🎩🪄🎻🎺🥁🎹🎷🎸🪕🪗🎤🎧📯🎼🔔🕯👑💐🌹🎀⭐🌙🩰🎟🕰🪆🎈🧸🎁📦🪜🧵📜🎨🍬";
const char* kBarn = "🌾🥕🍎🪵🐴🐈🐓🐭🐄🐑🐖🐐🪓🏮🧹🪢🎀🪣🧺📦🪜🧶🧤🍂🥔🌽🪚🔨🧰🐇🦆🐕";
const char* kForest = "🪓🪵🔥🫖🍄🌰🦊🦉🐿🦌🐇🦔🐦🌲🍂🪶🪨🍁🥾🧣🏮🕯🗝🧺🪣🧹🍎🥕📚🪴";
const char* kSky = "🔭🪐🌙⭐☄🧭🔮🕯📜🗝⌛🌍🧪⚗🪶📕📘📒🖋🕰🪴☕👓🌕🌗🌑🗺📐📏🔬🧲";
const char* kStation = "📦💼👜🧰🛍📰📕📗📘🗺🎟✉🖋🕰🪴💐🕯🌿🎀⭐🐦🐈🐕🧺🍎🍊🥨🥐🍫🍬🧃🥛🍵🥤🧥👒🧢👢📷🔦🪑🧹🪣🏷📯📻☎🔒🔑👓⌚🧦👞📒🍩🕊🍐🫖🎈🧁";
// A harbour's quay: its chandlery, the fishmonger's stall, the boats and the quayside café.
const char* kHarbour = "📦🪵🪨🐠🦞🐈🦐🦑🦪🪸🧰🪜🔧🔨🧹🛢🗺🧥🐕⛵🍋🧂🫙🥫⌚📯🪔🕰📜📕🔑⛓🔩🧶🎄🎁🕊🦢👢🧢👒🧦🍵🫖🥛🍞🥖🍎🥔🪴💡✂🧅🍺";
// A lighthouse's point: the boathouse and its workbench, the keeper's hut, the jetty and the shore.
const char* kLighthouse = "🪨🪵🪣🐦📦🐙🦞🧺🦐🦑🦪🪸🐠🐡🕊🧰🔧🔨🪛🪚🔩⛓🧲🪔🫙🥫🧶🧵🥾👢🧥🧢👒🧦🫖☕🥛🍵🕯🪴🎄🎁🍎🥔🧅🧹🛢🪜🗺📜📕🕰⌚📯🔭🐈🐕";
// What is put away under a roof: old books, clothes, toys and instruments out of use.
const char* kAttic = "📚📕📗📘📒🗃🪑💡🪔🏮🧵🪡🧷🎨🖌🗺📜🎒👜💼👢👒🧥🧣🧤🧦🎀🎁🎲🧩🥁🎺🪕📻📷⌛🧭🔦🏺🫖☕⏰🔔🎠";
// A toy shop's stock besides what is on the list: more toys, sweets, instruments and books.
const char* kToyShop = "📦🖍✏📏✂🪅🧵🖌🍭🍬🍫🎊🃏🎴🪇🎷🎸🪕🎻🪘🦖🦕🐻🦄🐴🏎🚓🚒🚜🚁⛵🚲🛹🥏🏐🏈⚾🎾👑📚📕🕯🪴🎄🧁";
// A living room at Christmas: books, a lamp, fruit, games and the tea things.
const char* kLivingRoom = "📕📗📘📙💡🍎🍊🎈🪴📻🎲🧩🥛🫖🍵🧁🥧🃏🪁🪀🚂🤖🧣🧤🏮🔮🪞🗝⏰⌛🧭📷🎻🎺🥨🍬🍭🌰🍇🍐";
// A post office's counter and rack: boxes, files, stationery and the scales.
const char* kPostOffice = "📬📪📫📭🗳📕📒📓📔📘🗂📁🗃🖇📐📏🧵🪴☕🎁📰📜🗺🕯💡🧾🪪📇📋📅📆🧷🔏🔑🪙⚖🧺🗄🖊🖍";
// A wrapping room's paper, files, sweets and the toys still to be wrapped.
const char* kWrapping = "📜📕🧩🪁🧺📏🗞📰🧾📋🗂📁🖇📐🪢🧣🧤🧦🏮🧁🍫🥨🍩🎂🍰🫖☕🪴💡🕰📚📗📘🃏🎻🎺🪕🚂🤖🦆🚗🎯";
// A music room's own things: scores and books, the small instruments, flowers and lights.
const char* kMusicRoom = "🪈🪇🎙🛎🎫📜📒📓📕📗📘📙🗞📚🕰🪴🌹💐🎀🕯☕🫖🧸🧣🔑🥂👓🖼🪑💡🎩🧤🪞🏮🎭";
// What a feast hall's sideboard, mantel and gallery hold beside its food.
const char* kFeastHall = "🏮🎺🥁🪕🎀🪴🫕🍯🥛🫙🕯";
// A ballroom's own things: the musicians', the buffet's, the gift table's and the flowers.
const char* kBallroom = "🕯🏮🪴🎀💐🌷🎈🪭🧣🍫🍬🫖🥀🎼🪈🪇🎙📯🥁🍎🍊🥖🍓🍮🍩🍪🥮🧃🍋🍐🧸🪆🪅🎊🖼";
// A church square at night: the church steps, the shop windows, the market stall's wares
// and the band stand's instruments.
const char* kChurchSquare = "🪔💐🌲🪴📖🌹🫖🧺🔑🍪🫙🌟🧁🍯🥨🍬🪆🧸🎷🥁🎻🪗🎼🪕🎸📻📚⌛⏰📕☕🧶👜🥾📦🛍🕊🦉💡🎊🧦🍷";
// A Christmas market: the baker's, the sweet stall, the gift stall and the mulled wine stall.
const char* kMarket = "🍞🥖🥯🍪🧇🥧🧀🌰🍩🍫🍰🎂🍡🍮🥜🧸🪔🧦🎄⭐🧶🛍🌟🫖☕🍵🍊🍐🥂🍒🌲📦🧺🪵🧤🎈🍪🥛🫙🧈";
// A village street's shops: the toy and hat shop, the café and the draper's, their rooms above.
const char* kVillageShops = "🪁👛🪡🧸🪆🎈🧶🪀🥐🧁🍪🫖🥨🍰🫙🍵🧤👒🧢👜🧵🪴🌟🌲📦🧺📰🍎🥕🪵🐦🐈🎄🪑🕰📚🍊🥛🧁🍞🥖🎲🧩";
// A child's bedroom on Christmas Eve: books, toys put away, the night light and the tea things.
const char* kBedroom = "📚📕📗📘🧩🎲🧶🪁🎨🚂🤖🎠🦆🚗🪴🕰💡🖼🧺🧤🔔🏮🃏🥁🎺🛼⚽🪃🐻🦄🐴⏰🪞🚀🏀🧁🥛🍪";
// A cookie kitchen: fruit and vegetables, bread, jars and tins, the baking things.
const char* kCookieKitchen = "🍎🍊🍋🥕🧅🫙🧀🍞🥖🍴🍐🥐🥨🧄🥔🌾🥫🔪☕🍩🎂🍫🥜🍏🍌🫐🍑🧃🕯🪴🧺🍵🥯🧇🥞";
// A toy workshop: toys in the making, the tools and parts on the bench, the paint things.
const char* kToyWorkshop = "📦🪵🧶🎈🚗🚀🛼⚽🏀🎳🎯🦆🐴🦄🐻🚒🚜🏎⛵🪕🎺🥏🫙🧰🕯☕🪛🖌🖍✂📏🧵📐🔩⚙🧲🪝💡🍎";
// A snowman park: the hot chocolate hut, the band stand, the sled hire, the snowman builders'
// table and the benches by the path.
const char* kSnowmanPark = "☕🍵🫖🥛🍪🥨🧁🍩🥤🍫🫙🧃🎺🎷🥁🎻🪗📯🎼🪕📻🧢👢🧦🎿🪖🪨🪵🍂🪶🥄🍁🧺🍎📰📕🧶👜📦🌲";
// A mountain chalet: its balcony's boxes, the sills, the porch, the ski rack, the woodshed
// and the bench.
const char* kChalet = "🪴🌲🕯🏮🧺📚🫖🪵🍎🍪🧶🥨📦👢🧦🧢🥤🎿🪖🪣🧰🪝🍂📰🪨🐦🥛🍞🧃🌰🪶🎄🪆🧹";
// A cabin in the woods: its porch, the woodpile, the larder and the trapper's things, no
// workshop's.
const char* kCabin = "🪵🪨🍂📦🪶🍁🌲🫖📚🪴🥛🍞🧶🧦🥤📰🎿🪜🍵🫙🥫🧀🥨🍪🧵👢🧥🪔🥔🧅🌾🎄";
const char* kFeast = "🍗🥧🍷🥂🍾🕯🧀🍇🍎🍞🍴🥄🥣🎂🍊🍐🍒🥖🫖🧂🥕🍋🥨🍖🍝🥗🫕🍲🍮🧁🍰🌹💐";

// The kinds of place each scene is, in scene order.
const std::vector<std::vector<const char*>>& placesOfScenes() {
    static const std::vector<std::vector<const char*>> places = {
        {kVillageShops}, {kLake}, {kLivingRoom}, {kMarket},
        {kToyWorkshop, kToys}, {kCookieKitchen}, {kStudy, kLibrary, kHome}, {kAttic},
        {kKitchen, kBakery, kSweets}, {kGarden, kGreenhouse, kWorkshop}, {kStation}, {kSweets, kCandyShop},
        {kPostOffice}, {kBedroom}, {kLighthouse}, {kChalet},
        {kBarn, kForest}, {kForest, kHome}, {kMusicRoom, kMusic}, {kChurchSquare},
        {kRink}, {kKitchen, kHome}, {kFeast, kFeastHall, kKitchen}, {kSnowmanPark},
        {kSky, kStudy, kLibrary}, {kToyShop}, {kCabin, kForest, kWinterOut, kWildlife}, {kSlope},
        {kHarbour}, {kWrapping}, {kSewing, kHome, kStudy}, {kKitchen, kFeast},
        {kMuseum, kHall}, {kTheatre, kMusic, kStage, kSewing}, {kBallroom, kFeast},
    };
    return places;
}

}  // namespace

const std::string& dressingOf(int scene) {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const SceneEntry& e : sceneCatalog()) {
            const std::vector<char32_t> objects = codepointsOf(e.objects);
            std::string from = e.decoys + floorThingsOf(e.number);
            for (const char* place : placesOfScenes()[static_cast<size_t>(e.number - 1)]) {
                from += place;
            }
            std::vector<char32_t> kinds;
            for (const char32_t c : codepointsOf(from)) {
                if (std::find(objects.begin(), objects.end(), c) != objects.end()) continue;
                if (std::find(kinds.begin(), kinds.end(), c) != kinds.end()) continue;
                if (kinds.size() < kMostDressingKinds) kinds.push_back(c);
            }
            out.push_back(utf8Of(kinds));
        }
        return out;
    }();
    static const std::string none;
    return scene >= 1 && scene <= static_cast<int>(all.size()) ? all[static_cast<size_t>(scene - 1)]
                                                               : none;
}

namespace {
const char* kTinyThings = "💍🪙🔑🗝📎📌🧷🪡🔖🎫🎟🍒🥜🌰🐞🐝🎲🧵🍬💎👓🕶✏🖋✒🪶🥄🍴📏🏷🧂🥚🍓🫘🖍🦋🐌🧊🥇🍡";
const char* kSmallThings =
    "🧦🧤🔔⭐🎀🕯☕🍵🥛🍎🍊🍋🍐🍏🍪🧁🍩🥐🥨🍄🐚🦀🐟🐠🐭🐦🪀🔍⌛🧭⏰⌚📷🔦🎤🎧🪝🪆🌷🌹🍷🥂🦔🍫🍭"
    "🍅🌶🥕🧅🧄🥔🧈🍯🫙🥫🧀🍞🐇🐿🐡📕📗📘📒📓📔📙✉💌🧶🎯🎮🕹🪃🔮🧪⚗🍮🍦🍨🧃🌻🌺💐🌵";
const char* kLargeThings =
    "🎁📦🧺🪣🥁🎸🎻🪕🪗🎷🧳🎒👜💼🛟⚓🎩🥾👢🧥👗🦆🐧🦉🦊🐈🐕🪴🕰🖼🪞🏺🗿🛡🦈🦭🐙⛄🧹🪓🔭🪐🌍"
    "🍗🥧🎂🍾🪵🪨🏮🧸🤖🚂🥌🏒🎨🫕🗺🏆🦞🐓🐑🐖🐐🦃🪜🛢🚗🚀🛼⚽🏀🎳🧰";
const char* kHugeThings = "🛷☂🌂🐴🦌🐻🎠🎹🛶⛵🐄🚡🦕🦖";
// Long things that still read lying down (a lit candle or a full glass does not).
const char* kLongThings =
    "🔑🗝✏🖋✒🖌🖍🪶🥖🍾🧹🪓🔨🪛🔧🪚🎺🎷🎸🎻🪕🏒🔦🪄📯🥄🍴⚔🦴🧣🥕🌶📜🪡🧷🌂☂🎣🪃🌡🔭🪢🥢";

bool among(const char* list, char32_t c) {
    const std::vector<char32_t> all = codepointsOf(list);
    return std::find(all.begin(), all.end(), c) != all.end();
}
}  // namespace

double kindScaleOf(char32_t codepoint) {
    if (among(kTinyThings, codepoint)) return 0.6;
    if (among(kSmallThings, codepoint)) return 0.8;
    if (among(kHugeThings, codepoint)) return 1.6;
    if (among(kLargeThings, codepoint)) return 1.35;
    return 1.0;
}

bool liesDown(char32_t codepoint) {
    return among(kLongThings, codepoint);
}

const std::string& hangingThings() {
    // Ornaments, lanterns, stockings, wreaths, clocks and pictures on the wall, and tools,
    // hats, maps, arms and rings kept on a board, a hook or a rail.
    static const std::string things =
        "🏮🔔⭐🎀🧦🎈🪅🧣🧤🗝🕰🖼🪞🌿🍃🧺🪝🔦🎄🌟🪢🪓🎣🥄🗺🛡⚔🛟📿🎩🛷";
    return things;
}

const std::string& floorThingsOf(int scene) {
    static const std::string none;
    static const std::string station = "📦💼👜🧰📦🛍💼📦🧺";
    static const std::string barn = "🌾🌾📦🥔🌽🪚🔨🧰🌾🍂";
    return scene == 11 ? station : scene == 17 ? barn : none;
}

// clang-format on

}  // namespace frostlark::scenes

namespace frostlark::scenes {

std::string utf8Of(const std::vector<char32_t>& codepoints) {
    std::string out;
    for (const char32_t c : codepoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace frostlark::scenes
