// Contact sheets: picture pages on a checkerboard and screen mock-ups. The mock-ups place
// sprites the way the game's scene graph does: a node's position is where its anchor point
// lands in the parent's coordinates (design units, y up); children use the parent's own
// unscaled pixel coordinates.
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "rng.h"
#include "style.h"

namespace frostlark::uiart {
namespace {

using Pictures = std::map<std::string, const Canvas*>;

// Paints the whole area in the light grey first, then gathers the dark squares into one path and
// fills them together. The clip cuts squares that would stick out when `w` or `h` is not a
// multiple of `cell`, and the save/restore pair keeps that clip from affecting later drawing by
// the caller.
void checkerboard(cairo_t* cr, double x, double y, double w, double h, double cell) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.78, 0.78, 0.8);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.66);
    for (int j = 0; j * cell < h; ++j) {
        // Even rows start at column 0 and odd rows at column 1, both stepping by two, which makes
        // the squares alternate.
        for (int i = (j % 2); i * cell < w; i += 2) {
            cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Lays the pictures out 20 to a page in the map's name order and writes pictures_1.png,
// pictures_2.png and so on into `dir`. Each map value is dereferenced, so none may be null. An
// empty map gives no pages and returns true; a failed write returns at once and leaves the earlier
// pages on disk.
bool writePicturePages(const std::string& dir, const Pictures& pictures, const Fonts& fonts,
                       std::string& error) {
    const int cols = 5, rows = 4;
    const double cellW = 320, cellH = 270, boxH = 220;
    std::vector<std::pair<std::string, const Canvas*>> list(pictures.begin(), pictures.end());
    int perPage = cols * rows;
    // Rounds up so a partly filled last page still counts: 41 pictures give (41 + 19) / 20 = 3
    // pages, and none give 19 / 20 = 0.
    int pages = static_cast<int>((list.size() + perPage - 1) / perPage);
    for (int p = 0; p < pages; ++p) {
        Canvas page(static_cast<int>(cols * cellW), static_cast<int>(rows * cellH));
        cairo_t* cr = page.cr();
        cairo_set_source_rgb(cr, 0.16, 0.18, 0.22);
        cairo_paint(cr);
        for (int k = 0; k < perPage; ++k) {
            size_t idx = static_cast<size_t>(p * perPage + k);
            if (idx >= list.size()) break;
            const Canvas& pic = *list[idx].second;
            // Cells fill left to right, then down: k = 7 is column 2, row 1, so its box starts at
            // (650, 280). The 10 pixel inset on each side leaves a box 300 wide.
            double x = (k % cols) * cellW + 10, y = (k / cols) * cellH + 10;
            double bw = cellW - 20;
            checkerboard(cr, x, y, bw, boxH, 10);
            // The 1.0 keeps small pictures at their real size instead of enlarging them. A 1024 x
            // 768 picture gets min(1, 0.293, 0.286) = 0.286 and is drawn about 293 x 220.
            double s = std::min({1.0, bw / pic.surfaceWidth(), boxH / pic.surfaceHeight()});
            double dw = pic.surfaceWidth() * s, dh = pic.surfaceHeight() * s;
            cairo_save(cr);
            cairo_translate(cr, x + (bw - dw) / 2, y + (boxH - dh) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic.surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            char caption[160];
            // Reports the picture's real size, not the drawn one, and marks the reduced ones.
            // snprintf cuts a long name so that the caption stays within 159 characters.
            std::snprintf(caption, sizeof caption, "%s  %dx%d%s", list[idx].first.c_str(),
                          pic.surfaceWidth(), pic.surfaceHeight(), s < 1.0 ? "  (shrunk)" : "");
            TextStyle t;
            t.fill = Colour::hex(0xffffff);
            fonts.drawCentred(cr, Face::Plain, 15, caption, x + bw / 2, y + boxH + 18, t);
        }
        char name[64];
        std::snprintf(name, sizeof name, "pictures_%d.png", p + 1);
        if (!page.writePng((std::filesystem::path(dir) / name).string(), error)) return false;
    }
    return true;
}

// A scene-graph node for the mock-ups.
struct Node {
    // Not owned: the canvases behind the picture map must outlive each node tree built from them.
    const Canvas* picture = nullptr;  // null: an empty node of size (w, h)
    double w = 0, h = 0;              // content size, pixels
    double x = 0, y = 0;              // position in the parent, y up
    double sx = 1, sy = 1;
    // Anchor as a fraction of the content size: (0, 0) is the bottom-left corner and (0.5, 0.5)
    // the centre. It is the point placed at (x, y), and scaling, rotation and flipping turn about
    // it.
    double ax = 0.5, ay = 0.5;
    double rotation = 0;  // degrees, clockwise as on screen
    // Applies to this node's own picture only; drawNode does not hand it on to `drawLocal` or the
    // children.
    double opacity = 1;
    bool flipX = false;
    // Runs after the node's picture and before its children, so it covers the first and is covered
    // by the second.
    std::function<void(cairo_t*)> drawLocal;  // extra drawing in local y-up pixels
    // Held by value, in paint order. Pushing a named node stores a copy, so give it its labels and
    // children first; later changes to the local variable do not reach the tree.
    std::vector<Node> children;
};

// Makes a node anchored at its centre and sized from the named picture. An unknown name is not an
// error: the node has no picture and zero size, so it paints nothing itself but still carries
// children, and positions derived from its `w` and `h` collapse to 0.
Node sprite(const Pictures& pics, const std::string& name, double x, double y, double s = 1.0) {
    Node n;
    auto it = pics.find(name);
    if (it != pics.end()) {
        n.picture = it->second;
        n.w = it->second->surfaceWidth();
        n.h = it->second->surfaceHeight();
    }
    n.x = x;
    n.y = y;
    n.sx = n.sy = s;
    return n;
}

// Cairo applies the latest transform to a point first, so these calls read backwards: move the
// anchor to the origin, scale, rotate, then move to (x, y). For a 100 x 40 node at (512, 384) with
// scale 0.5 and a centred anchor, local (0, 0) becomes (-50, -20), then (-25, -10), and lands on
// (487, 374). Changing the order would make the node turn or scale about the wrong point.
void drawNode(cairo_t* cr, const Node& n) {
    cairo_save(cr);
    cairo_translate(cr, n.x, n.y);
    // With y pointing up a positive cairo angle turns counter-clockwise on screen, hence the minus
    // sign for a clockwise `rotation`.
    cairo_rotate(cr, -n.rotation * 3.14159265358979 / 180.0);
    cairo_scale(cr, n.sx * (n.flipX ? -1 : 1), n.sy);
    cairo_translate(cr, -n.ax * n.w, -n.ay * n.h);
    if (n.picture) {
        // Surfaces store their top row first, while the axes here run upwards. Moving to the top
        // edge and flipping y puts row 0 at local y = h, the right way up. The inner save/restore
        // confines the flip to the picture, so `drawLocal` and the children still get y-up
        // coordinates.
        cairo_save(cr);
        cairo_translate(cr, 0, n.h);
        cairo_scale(cr, 1, -1);
        cairo_set_source_surface(cr, n.picture->surface(), 0, 0);
        cairo_paint_with_alpha(cr, n.opacity);
        cairo_restore(cr);
    }
    if (n.drawLocal) n.drawLocal(cr);
    // Children are drawn inside this node's transform and so inherit its scale, rotation and flip.
    // Later siblings cover earlier ones.
    for (const Node& c : n.children) drawNode(cr, c);
    cairo_restore(cr);
}

// A game label centred at (x, y) in local y-up pixels, optionally shrunk to a width.
std::function<void(cairo_t*)> label(const Fonts& fonts, Face face, double size,
                                    const std::string& text, double x, double y,
                                    const TextStyle& style, double fitWidth = 0,
                                    bool centreLines = false) {
    // The returned function runs only when the tree is drawn. It keeps its own copies of the text
    // and style but refers to `fonts`, which must therefore stay alive until Screen::write has
    // finished.
    return [&fonts, face, size, text, x, y, style, fitWidth, centreLines](cairo_t* cr) {
        double widest = 0;
        size_t pos = 0;
        // Measures each line and keeps the widest. The `<=` lets an empty text, or the empty line
        // after a final newline, go through once; `pos` then moves past the end and the loop
        // stops.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            widest = std::max(widest, fonts.advance(face, size, text.substr(pos, end - pos)));
            pos = end + 1;
        }
        // Shrinks but never enlarges: a widest line of 500 with `fitWidth` 350 gives 0.7, applied
        // to height as well as width. A `fitWidth` of 0 means no limit.
        double s = (fitWidth > 0 && widest > fitWidth) ? fitWidth / widest : 1.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The negative y scale turns the axis downwards again for the text, which would otherwise
        // come out upside down.
        cairo_scale(cr, s, -s);
        fonts.drawLabel(cr, face, size, text, 0, 0, centreLines, style);
        cairo_restore(cr);
    };
}

// Wraps the drawing in a child of zero size at the parent's origin, so `fn` works in the parent's
// own coordinates from its bottom-left corner. Being a child, the label also takes its place in
// the paint order at the moment it is added.
void addLabel(Node& parent, std::function<void(cairo_t*)> fn) {
    Node n;
    n.w = n.h = 0;
    n.ax = n.ay = 0;
    n.drawLocal = std::move(fn);
    parent.children.push_back(std::move(n));
}

TextStyle plainColour(std::uint32_t rgb) {
    TextStyle t;
    t.fill = Colour::hex(rgb);
    return t;
}

// The design screen: 1024 x 768 units stretched over a window `width` pixels wide and 768
// high (exact fit), y up. `root` is the screen layer, scaled about the screen's centre by the
// aspect class (1.0 on a 4:3 window).
struct Screen {
    int width;
    Canvas canvas;
    Node root;
    // The root's centred anchor sits at the screen's centre, so the layer factors squeeze or
    // stretch about that point. With `layerX` 0.75, x = 0 moves to 512 - 512 * 0.75 = 128.
    explicit Screen(int windowWidth = 1024, double layerX = 1.0, double layerY = 1.0)
        : width(windowWidth), canvas(windowWidth, 768) {
        root.w = 1024;
        root.h = 768;
        root.x = 512;
        root.y = 384;
        root.sx = layerX;
        root.sy = layerY;
    }
    // Draws the finished tree, so it has to come after all nodes have been added. The black paint
    // comes first and shows wherever no node covers the window.
    bool write(const std::string& path, std::string& error) {
        cairo_t* cr = canvas.cr();
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, width, 768);
        cairo_clip(cr);
        // Only the width is stretched, as the window is always 768 high. Together with the shift
        // and flip below, design (0, 0) lands on the bottom-left corner and y = 768 on the top
        // edge.
        cairo_scale(cr, width / 1024.0, 1.0);
        cairo_translate(cr, 0, 768);
        cairo_scale(cr, 1, -1);
        drawNode(cr, root);
        cairo_restore(cr);
        return canvas.writePng(path, error);
    }
};

const std::uint32_t kRed = 0xd71d27;

// Builds the popup as one node whose labels and button are placed in the pixels of MsgPop.png. The
// title has no width limit, while the body text is shrunk until its widest line fits 430.
Node messagePopup(const Pictures& pics, const Fonts& fonts, const std::string& title,
                  const std::string& text, Face textFace) {
    Node frame = sprite(pics, "MsgPop.png", 512, 384);
    TextStyle titleStyle = plainColour(kRed);
    titleStyle.outline = 4;
    titleStyle.outlineColour = Colour::hex(0xffffff);
    addLabel(frame, label(fonts, Face::Display, 50, title, 250, 270, titleStyle, 0));
    // Text label: fixed 430 x 130 box, lines centred.
    addLabel(frame, label(fonts, textFace, 35, text, 250, 180, plainColour(kRed), 430, true));
    Node ok = sprite(pics, "MsgOkay.png", 250, 70);
    addLabel(ok,
             label(fonts, Face::Display, 35, "OKAY", ok.w / 2, ok.h / 2, plainColour(kRed), 125));
    // The button is copied into the frame here, so its label had to be added before.
    frame.children.push_back(ok);
    return frame;
}

// Appends the menu to the root from back to front. `phone` only raises three nodes (the hint from
// 625 to 649, ShopPanBtn8 from 145 to 182, P2_Btn from 130 to 171). It does not set the layer
// scale, so callers give that to Screen separately.
void addMainMenu(Screen& sc, const Pictures& pics, const Fonts& fonts, bool phone = false) {
    Node& r = sc.root;
    r.children.push_back(sprite(pics, "MS_BG.png", 512, 384));
    // Stand-in for the snowfall: a few flakes from the particle texture.
    Rng rng(3);
    for (int i = 0; i < 40; ++i) {
        Node f = sprite(pics, "snowflake.png", rng.range(0, 1024), rng.range(0, 768));
        // Dividing by 64 turns the drawn number into a scale: 16 gives 0.25, and the range runs
        // from about 0.19 to 0.5.
        f.sx = f.sy = rng.range(12, 32) / 64.0;
        f.opacity = 0.85;
        r.children.push_back(f);
    }
    Node hint = sprite(pics, "MS_HintB.png", 100, phone ? 649 : 625);
    TextStyle bold = plainColour(0xd42e2c);
    addLabel(hint, label(fonts, Face::Rounded, 22, "5", 112, 25, bold, 50));
    r.children.push_back(hint);
    r.children.push_back(sprite(pics, "MS_BtnB.png", 510, 145));
    Node title = sprite(pics, "MS_Title.png", 512, 440, 0.9);
    Node mag = sprite(pics, "MS_Magnify.png", title.w / 2 + 50, title.h / 2 + 50);
    // Drawn behind the title: put it first and the title's picture after it.
    Node titleWrap;
    // drawNode paints a node's picture before its children, so a child of the title could not lie
    // behind it. This wrapper has no picture but takes the title's place, size and 0.9 scale, and
    // holds the magnifier and then the title as siblings.
    titleWrap.x = title.x;
    titleWrap.y = title.y;
    titleWrap.sx = titleWrap.sy = 0.9;
    titleWrap.w = title.w;
    titleWrap.h = title.h;
    titleWrap.children.push_back(mag);
    Node titlePic = title;
    // The wrapper already applies the position and the 0.9, so the copy is centred inside it at
    // scale 1; keeping its own scale would shrink the title to 0.81.
    titlePic.x = title.w / 2;
    titlePic.y = title.h / 2;
    titlePic.sx = titlePic.sy = 1;
    titleWrap.children.push_back(titlePic);
    r.children.push_back(titleWrap);
    r.children.push_back(sprite(pics, "MS_Play.png", 585, 275));
    r.children.push_back(sprite(pics, "MS_Share.png", 630, 145));
    r.children.push_back(sprite(pics, "MS_Rate.png", 550, 145));
    r.children.push_back(sprite(pics, "MS_Setting.png", 390, 145));
    Node free = sprite(pics, "ShopPanBtn8.png", 935, phone ? 182 : 145, 0.85);
    // A low anchor makes the given y refer to a point a fifth of the way up the picture; the 0
    // used for `promo` below makes it the bottom edge.
    free.ay = 0.2;
    r.children.push_back(free);
    Node promo = sprite(pics, "P2_Btn.png", 95, phone ? 171 : 130);
    promo.ay = 0;
    r.children.push_back(promo);
}

// Fills the root with a 5 x 5 grid of level tiles and the header and arrow buttons over it. There
// is no phone variant: on a wide window only the Screen's layer scale changes the look.
void addLevelSelect(Screen& sc, const Pictures& pics, const Fonts& fonts) {
    {
        Node& r = sc.root;
        r.children.push_back(sprite(pics, "LS_BG.png", 512, 384, 1.25));
        Node page;
        page.w = 1400;
        page.h = 768;
        page.ax = page.ay = 0;
        // Centres the 1400 wide page on the 1024 wide screen: (1400 - 1024) / 2 = 188. The middle
        // column at 705 therefore stands at screen x = 517.
        page.x = -188;
        for (int i = 0; i < 25; ++i) {
            int c = i % 5, row = i / 5;
            // Rows go downwards, so y falls as the row grows: i = 7 is column 2, row 1, at (705,
            // 430).
            Node tile = sprite(pics, "LS_LvlBtn.png", 375 + 165.0 * c, 545 - 115.0 * row, 0.8);
            double cx = tile.w / 2;
            int level = 26 + i;
            TextStyle white = plainColour(0xffffff);
            addLabel(tile,
                     label(fonts, Face::Display, 54, std::to_string(level), cx, 45, white, 115));
            // Sample scores: the first nine tiles cycle through 3, 2 and 1 stars and the rest have
            // none, so each count from 0 to 3 appears on the sheet.
            int stars = (i < 9) ? 3 - (i % 3) : 0;
            const double sx[3] = {cx - 25, cx, cx + 25}, sy[3] = {98, 100, 98};
            for (int s = 0; s < 3; ++s) {
                Node slot = sprite(pics, "LS_SStar0.png", sx[s], sy[s], 0.8);
                // The filled star is a child of its empty slot, so it is placed in the slot's
                // pixels and inherits the 0.8 of both slot and tile.
                if (s < stars) slot.children.push_back(sprite(pics, "LS_SStar1.png", 13, 10));
                tile.children.push_back(slot);
            }
            page.children.push_back(tile);
        }
        r.children.push_back(page);
        TextStyle head = plainColour(0xff0000);
        head.outline = 2;
        head.outlineColour = Colour::hex(0xffff00);
        head.shadowDx = 2;
        head.shadowDy = 2;
        head.shadowColour = Colour::hex(0x000000);
        addLabel(r, label(fonts, Face::Display, 50, "SELECT LEVEL", 505, 715, head));
        Node hb = sprite(pics, "MS_BtnB.png", 125, 715, 0.6);
        hb.children.push_back(sprite(pics, "LS_Hint.png", 80, 48));
        TextStyle red = plainColour(0xd51b28);
        addLabel(hb, label(fonts, Face::Display, 48, "Hints: 5", 220, 48, red, 200));
        r.children.push_back(hb);
        Node sb = sprite(pics, "MS_BtnB.png", 900, 715, 0.6);
        addLabel(sb, label(fonts, Face::Display, 48, "Score : 2460", sb.w / 2, sb.h / 2, red, 300));
        r.children.push_back(sb);
        Node right = sprite(pics, "BackBtn.png", 970, 300);
        // Mirrors the same arrow picture to point the other way; with the centred anchor it stays
        // in place.
        right.flipX = true;
        r.children.push_back(right);
        r.children.push_back(sprite(pics, "BackBtn.png", 55, 300));
        r.children.push_back(sprite(pics, "BackBtn.png", 55, 630));
    }
}

// Each block builds a fresh Screen, so nothing carries over from one mock-up to the next. The
// first failed write ends the run with `error` set, leaving the files already written.
bool writeMockups(const std::string& dir, const Pictures& pics, const Fonts& fonts,
                  std::string& error) {
    namespace fs = std::filesystem;
    {
        Screen sc;
        addMainMenu(sc, pics, fonts);
        if (!sc.write((fs::path(dir) / "mockup_main_menu.png").string(), error)) return false;
    }
    {
        Screen sc;
        addMainMenu(sc, pics, fonts);
        // Pushed after the whole menu and before the popup, so it lies between the two; the other
        // popup mock-ups keep the same order.
        sc.root.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        sc.root.children.push_back(messagePopup(pics, fonts, "NO NETWORK",
                                                "Please Connect to the Internet!", Face::Rounded));
        if (!sc.write((fs::path(dir) / "mockup_message.png").string(), error)) return false;
    }
    {
        // Settings popup open (scale 1.5) over the main menu.
        Screen sc;
        addMainMenu(sc, pics, fonts);
        sc.root.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        Node panel = sprite(pics, "SettingPop.png", 512, 384, 1.5);
        // Scales multiply down the tree: the close button's 1.1 inside the panel's 1.5 shows at
        // 1.65, while its position stays in the panel's unscaled pixels.
        panel.children.push_back(sprite(pics, "LC_Close.png", 285, 200, 1.1));
        TextStyle red = plainColour(kRed);
        addLabel(panel, label(fonts, Face::Display, 25, "SOUND", 105, 170, red));
        addLabel(panel, label(fonts, Face::Display, 25, "MUSIC", 105, 110, red));
        panel.children.push_back(sprite(pics, "Pause_On.png", 210, 170, 0.9));
        panel.children.push_back(sprite(pics, "Pause_Off.png", 210, 110, 0.9));
        sc.root.children.push_back(panel);
        if (!sc.write((fs::path(dir) / "mockup_settings.png").string(), error)) return false;
    }
    {
        // Cross-promotion poster on a 4:3 screen.
        Screen sc;
        addMainMenu(sc, pics, fonts);
        sc.root.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        Node poster = sprite(pics, "P3_Size2.png", 512, 384);
        poster.children.push_back(sprite(pics, "P_Close.png", 840, 594));
        sc.root.children.push_back(poster);
        if (!sc.write((fs::path(dir) / "mockup_promo.png").string(), error)) return false;
    }
    // Builds the play screen shared by five of the mock-ups. `result` adds the end-of-level popup
    // on top, and `phone` widens the scene; the matching layer squeeze comes from the Screen
    // passed in.
    auto playScreen = [&](Screen& sc, bool result, bool phone = false) {
        Node& r = sc.root;
        // The scene picture belongs to the scene group; a plain stand-in here.
        Node scene;
        // The wider scene stays centred, as (1360 - 1024) / 2 = 168. Under the phone layer's 0.75
        // it covers 1360 * 0.75 = 1020 of the 1024 units.
        scene.w = phone ? 1360 : 1024;
        scene.h = 768;
        scene.ax = scene.ay = 0;
        scene.x = phone ? -168 : 0;
        scene.drawLocal = [](cairo_t* cr) {
            // Local y points up, so the first, darker stop is at the bottom of the picture.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 768);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.45, 0.35);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.82, 0.72, 0.58);
            cairo_rectangle(cr, 0, 0, 1400, 768);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // Cairo holds its own reference to a pattern set as source, so this gives up only the
            // one obtained at creation.
            cairo_pattern_destroy(p);
        };
        // Hint ring and a wrong-tap mark on the picture (two picture pixels per unit).
        Node ring = sprite(pics, "HintCir.png", 300, 420, 0.5);
        Node wrong = sprite(pics, "WrongC.png", 700, 500, 0.5);
        // Attached to the scene rather than the root, so the marks shift with it when the phone
        // layout moves its left edge to -168.
        scene.children.push_back(ring);
        scene.children.push_back(wrong);
        r.children.push_back(scene);
        // At scale 0.5, two panel pixels make one design unit: the slots 195 apart below stand
        // 97.5 units apart on screen.
        Node panel = sprite(pics, "PA_BtmPanel.png", 512, 45, 0.5);
        panel.children.push_back(sprite(pics, "PauseBtn.png", 1890, 92));
        const Colour items[5] = {Colour::hex(0xe8323c), Colour::hex(0x2f9e55),
                                 Colour::hex(0xf7c63d), Colour::hex(0x3aa0f0),
                                 Colour::hex(0x9b59b6)};
        for (int i = 0; i < 5; ++i) {
            Node slot = sprite(pics, "PA_ObjPanel.png", 910 + 195.0 * i, 92);
            Colour c = items[i];
            // The colour is captured by value because this runs later, in Screen::write, when
            // `items` and the loop's `c` no longer exist.
            slot.drawLocal = [c](cairo_t* cr) {
                pathRoundedRect(cr, 30, 25, 80, 90, 20);
                colourSet(cr, c);
                cairo_fill(cr);
            };
            panel.children.push_back(slot);
        }
        Node clock = sprite(pics, "PA_TimeP.png", 645, 92);
        addLabel(clock, label(fonts, Face::Rounded, 50, "01   25", clock.w / 2 - 1.5,
                              clock.h / 2 - 10, plainColour(0xffffff)));
        // Added after the time label and so painted over it. In `hintBtn` below the label comes
        // after both pictures and lies on top.
        clock.children.push_back(sprite(pics, "PA_LevelP.png", clock.w / 2, clock.h / 2));
        panel.children.push_back(clock);
        Node hintBtn = sprite(pics, "PA_TimeP.png", 2155, 92);
        hintBtn.children.push_back(sprite(pics, "PA_LevelP.png", hintBtn.w / 2, hintBtn.h / 2));
        hintBtn.children.push_back(sprite(pics, "PA_HintPanel.png", hintBtn.w / 2, hintBtn.h / 2));
        addLabel(hintBtn, label(fonts, Face::Rounded, 50, "3", 150, 45, plainColour(0xffffff), 70));
        Node marker = sprite(pics, "CloseNormal.png", 25, 125);
        // Negative, so the marker leans 25 degrees counter-clockwise.
        marker.rotation = -25;
        hintBtn.children.push_back(marker);
        panel.children.push_back(hintBtn);
        r.children.push_back(panel);
        if (!result) return;
        r.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        Node pop = sprite(pics, "LC_Popup.png", 512, 404, 1.2);
        double w = pop.w;
        for (int k = 0; k < 3; ++k) {
            Node frame = sprite(pics, "LC_StarB.png", w / 2 + (k - 1) * 80, 260);
            // Fills the first two of the three star frames, showing a two-star result.
            if (k < 2)
                frame.children.push_back(sprite(pics, "LC_StarF.png", frame.w / 2, frame.h / 2));
            pop.children.push_back(frame);
        }
        TextStyle red = plainColour(kRed);
        addLabel(pop, label(fonts, Face::Display, 26, "Points Earned:", w / 2 - 60, 185, red));
        Node box = sprite(pics, "LC_Btn1.png", w / 2 + 100, 185);
        addLabel(box, label(fonts, Face::Display, 28, "80", box.w / 2, box.h / 2 + 4, red));
        pop.children.push_back(box);
        // The four buttons sit at fifths of the popup's width, which keeps them evenly spaced
        // whatever the picture's size.
        pop.children.push_back(sprite(pics, "UI_Next.png", 4 * w / 5, 90));
        pop.children.push_back(sprite(pics, "UI_Replay.png", 3 * w / 5, 90));
        pop.children.push_back(sprite(pics, "UI_Menu.png", 2 * w / 5, 90));
        pop.children.push_back(sprite(pics, "ShopPanBtn8.png", w / 5, 90, 0.6));
        r.children.push_back(pop);
    };
    {
        Screen sc;
        playScreen(sc, false);
        // The notice panel slid in.
        Node notice = sprite(pics, "InfoPop.png", 512, 150 + 300, 0.85);
        TextStyle red = plainColour(kRed);
        addLabel(notice, label(fonts, Face::Display, 28, "NO VIDEO", 211, 139, red));
        addLabel(notice, label(fonts, Face::Display, 24, "Video not available, Try again", 211, 65,
                               red, 350));
        sc.root.children.push_back(notice);
        if (!sc.write((fs::path(dir) / "mockup_play.png").string(), error)) return false;
    }
    {
        // A 16:9 phone: the play layer is squeezed to 0.75 wide.
        Screen sc(1366, 0.75, 1.0);
        playScreen(sc, true, true);
        if (!sc.write((fs::path(dir) / "mockup_play_phone.png").string(), error)) return false;
    }
    {
        // A 16:9 phone: the main menu layer at 0.93 x 1.23, with the phone-sized poster.
        Screen sc(1366, 0.93, 1.23);
        addMainMenu(sc, pics, fonts, true);
        sc.root.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        Node poster = sprite(pics, "P1_Size1.png", 512, 384);
        poster.children.push_back(sprite(pics, "P_Close.png", 940, 444));
        sc.root.children.push_back(poster);
        if (!sc.write((fs::path(dir) / "mockup_promo_phone.png").string(), error)) return false;
    }
    {
        Screen sc(1366, 0.93, 1.23);
        addMainMenu(sc, pics, fonts, true);
        if (!sc.write((fs::path(dir) / "mockup_main_menu_phone.png").string(), error)) return false;
    }
    {
        // A 2.17:1 phone: the level select squeezed to 0.68 wide.
        Screen sc(1664, 0.68, 1.0);
        addLevelSelect(sc, pics, fonts);
        if (!sc.write((fs::path(dir) / "mockup_level_select_tall_phone.png").string(), error)) {
            return false;
        }
    }
    {
        Screen sc;
        playScreen(sc, true);
        if (!sc.write((fs::path(dir) / "mockup_play_result.png").string(), error)) return false;
    }
    {
        Screen sc;
        playScreen(sc, false);
        sc.root.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        Node pause = sprite(pics, "SettingPop.png", 512, 384, 1.5);
        pause.children.push_back(sprite(pics, "UI_Menu.png", 220, 50));
        pause.children.push_back(sprite(pics, "UI_Replay.png", 145, 50));
        pause.children.push_back(sprite(pics, "UI_Resume.png", 70, 50));
        TextStyle red = plainColour(kRed);
        addLabel(pause, label(fonts, Face::Display, 25, "SOUND", 105, 165, red));
        addLabel(pause, label(fonts, Face::Display, 25, "MUSIC", 105, 105, red));
        // Pause_On stands on the MUSIC row and Pause_Off on the SOUND row, the reverse of the
        // settings mock-up.
        pause.children.push_back(sprite(pics, "Pause_On.png", 210, 110, 0.9));
        pause.children.push_back(sprite(pics, "Pause_Off.png", 210, 170, 0.9));
        sc.root.children.push_back(pause);
        if (!sc.write((fs::path(dir) / "mockup_pause.png").string(), error)) return false;
    }
    {
        Screen sc;
        playScreen(sc, false);
        // An empty group at the origin with a zero anchor, so its children are placed directly in
        // screen units and are added to the root as one.
        Node panel;
        panel.ax = panel.ay = 0;
        panel.children.push_back(sprite(pics, "MsgBG.png", 512, 384));
        panel.children.push_back(sprite(pics, "MsgPop.png", 512, 384, 1.3));
        panel.children.push_back(sprite(pics, "RatePopupLbl.png", 512, 590));
        TextStyle brown = plainColour(0xa52a2a);
        // The line breaks are fixed in the text and the width limit is 0, so the label is neither
        // wrapped nor shrunk.
        addLabel(panel, label(fonts, Face::Rounded, 30,
                              "If You Enjoy Playing\n Frostlark, \nWould you mind taking a moment "
                              "to \nrate it? It won\u2019t take more than a \nminute. Thanks for "
                              "your support!",
                              511, 420, brown, 0, true));
        panel.children.push_back(sprite(pics, "RatePopupRateUsBtn.png", 400, 250, 1.2));
        panel.children.push_back(sprite(pics, "RatePopupNoBtn.png", 625, 250, 1.2));
        sc.root.children.push_back(panel);
        if (!sc.write((fs::path(dir) / "mockup_rate.png").string(), error)) return false;
    }
    {
        Screen sc;
        addLevelSelect(sc, pics, fonts);
        if (!sc.write((fs::path(dir) / "mockup_level_select.png").string(), error)) return false;
    }
    return true;
}

}  // namespace

// Writes the picture pages first; if that fails, the mock-ups are not attempted and `error` keeps
// the first failure. Picture names the mock-ups cannot find do not make it return false, they just
// leave gaps.
bool contactSheetsWrite(const std::string& dir, const Pictures& pictures, const Fonts& fonts,
                        std::string& error) {
    return writePicturePages(dir, pictures, fonts, error) &&
           writeMockups(dir, pictures, fonts, error);
}

}  // namespace frostlark::uiart
