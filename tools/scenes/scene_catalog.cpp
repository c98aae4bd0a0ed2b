// SceneCatalog: the table of scenes, objects and decoys.
// Depends on scene_catalog.hpp. Objects are distinct within a scene and never among its decoys;
// scene_generator.cpp checks both when it starts.
#include "scene_catalog.hpp"

namespace frostlark::scenes {

// The formatter measures the emoji strings below by bytes, not by their width, and never
// settles on a layout for them.
// clang-format off

const std::vector<SceneEntry>& sceneCatalog() {
    static const std::vector<SceneEntry> table = {
        {1, "Village street", true, "🔔🧤🎁🏮⛄🧣🕯⭐🔑🎩🛷🌰🎀🧦☕", "🪵📦🧺🍎🥕🪣🧹🐦🎈🥨"},
        {2, "Frozen lake", true, "⛸🥌🏒🧊🧢🧤🐧🦆🎣🧣🥾🦉☕🔦🛷", "🪨🐟🪵🪣🐦🍂📦🧺"},
        {3, "Living room", false, "🧦🎁🔔🕯🧸⭐🎀🕰📚🪆☕🍪🧶🖼🎄", "📕💡🍎🍊🎈🪴📻🎲🧩🥛"},
        {4, "Christmas market", true, "🥨🍭🍬🏮🎁🧁🍎🥐🍯🧣🎀🔔🕯🪆🍷", "🍊🍐🥖🍞🧀🍪🍩🫖🧺📦"},
        {5, "Toy workshop", false, "🧸🪀🪁🎲🧩🚂🤖🪆🎨🔨🪚🔧🥁🪃🎠", "📦🪵🧶🖍✂📏🧵🎈🪛🖌"},
        {6, "Cookie kitchen", false, "🍪🥛🧁🥧🍰🫖🥄🍳🧂🍯🥚🍓🍒🧈🥣", "🍎🍊🍋🥕🧅🫙🧀🍞🥖🍴"},
        {7, "Library", false, "📚📕📗📘📜🔍🕯🖋✒🧭🔭⌛🪶🗝👓", "📒📓📔🗞🪴🍎☕📎🖼"},
        {8, "Attic", false, "🧳🕰🪞🖼🧸🪆📦🗝🕯🎩🪀🧶🪁☂🎻", "🪣🧹🪜📚🪵🧺🐭🕸"},
        {9, "Bakery", false, "🥐🥖🍞🥨🧁🍰🎂🍩🥧🍪🧈🥚🍯🥛🫓", "🧺🫙🧂🥄🍓🍒🍫🌾🍎"},
        {10, "Winter greenhouse", false, "🌷🌻🌵🍄🌹💐🌺🐞🦋🍋🍅🌶🥕🐌🧤", "🪴🌿🍀🌱🪣🌼🪨🍃🌸🥀"},
        {11, "Snowy station", true, "🧳🎒⏰🎫🗞☂🧣🧤🎩🔔🚂🏮🧸🎁☕", "📦🪵🐦🍎🥨🪣🧹📕"},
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
        {21, "Ice rink", false, "⛸🏒🥌🧤🧣🥽☕🥨🍬🎈🧊🏆🥇🎀🧢", "🐦🎁🏮🪵📦🍎🍫🍪"},
        {22, "Tea room", false, "🫖☕🍵🍰🧁🥐🍪🥄🍯🥛🫙🌷🕯🗞🍋", "🍩🍞🥖📖🪴🍓🍒🧂"},
        {23, "Feast hall", false, "🍗🥧🍷🥂🍾🕯🧀🍇🍎🍞🍴🥄🥣🎂🍊", "🍐🍒🥖🫖🧂🥕🍋🥨"},
        {24, "Snowman park", true, "⛄🥕🎩🧣🧤🪣🧹🌰🐦🐿🛷🎈🥾🔔🎀", "🪵🪨🍂🦆🐕🍎📦🧺"},
        {25, "Observatory", false, "🔭🪐🌙⭐☄🧭🔮🕯📜🗝⌛🌍🧪⚗🪶", "📕📘📒🖋🕰🪴☕👓"},
        {26, "Toy shop", false,
         "🧸🪀🪁🎲🧩🚂🤖🪆🎨🥁🪃🎠🎈🎁🎀⭐🔔🚗🚀🛼⚽🏀🎳🎯🪄🎮🕹🦆🎺🧶", "📦🖍✏🍭🍬🪅🧵📕"},
        {27, "Cabin in the woods", true,
         "🪓🔥🍄🌰🦊🦉🐿🦌🐇🦔🐦🥾🧤🧣🎩🛷🔔🏮🕯🗝🧺🪣🧹🧢⛄🍎🥕🐻🎒☕", "🪵🪨🍂📦🪶🍪"},
        {28, "Ski slope", true,
         "🌡🥾🧤🧣🧢🥽🎒🛷⛸🥌🏒🧊☕🫕🧀🥨🍫🚡🏆🥇🔔🏮🗺🧭🔦📷⌚🕶🍵🐧", "🪵🪨📦🍎🐦🥕🍪"},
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

const std::string& clutterPool() {
    static const std::string pool = "🧸🎈🍬🍭🍪🧦🔔⭐🎀📦🧺🍎🍊🥕🕯🎁🪀🎲📚🪴☕🥛🧶🍩🎨🪁🧩🍒";
    return pool;
}

const std::string& floorThingsOf(int scene) {
    static const std::string none;
    static const std::string station = "📦💼👜🧰📦🛍💼📦🧺";
    static const std::string barn = "🌾🌾📦🥔🌽🪚🔨🧰🌾🍂";
    return scene == 11 ? station : scene == 17 ? barn : none;
}

// clang-format on

}  // namespace frostlark::scenes
