// draw_list.cpp: reading a recorded draw list (see draw_list.h).
#include "draw_list.h"

#include <fstream>
#include <sstream>

namespace drawlist {

namespace {

// The channels are read as ints because >> into a uint8_t takes a single character: "255" would
// give the code of '2'. c changes only once all four have been read.
bool readColour(std::istringstream& in, Colour& c) {
    int r = 0, g = 0, b = 0, a = 0;
    if (!(in >> r >> g >> b >> a)) return false;
    c = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
         static_cast<uint8_t>(a)};
    return true;
}

// Grows the table to reach id, so IDs may come in any order and with gaps; skipped entries keep an
// empty font, which marks them as no label. The reference holds only until the next growth.
Text& textOf(DrawList& list, size_t id) {
    if (list.texts.size() <= id) list.texts.resize(id + 1);
    return list.texts[id];
}

}  // namespace

// Doubling backslashes keeps a typed backslash followed by n distinct from a real line break,
// which becomes those same two characters.
std::string escapeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescapeText(const std::string& written) {
    std::string out;
    for (size_t i = 0; i < written.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (written[i] == '\\' && i + 1 < written.size()) {
            ++i;
            // Consuming both characters stops the second backslash of a pair from starting another
            // escape: two backslashes and an n give one backslash and an n.
            out += written[i] == 'n' ? '\n' : written[i];
        } else {
            out += written[i];
        }
    }
    return out;
}

// out is added to as lines are parsed, never cleared, so after a false return it holds whatever
// came before the bad line.
bool read(const std::string& folder, DrawList& out, std::string* error) {
    std::ifstream file(folder + "/draws.txt");
    if (!file) {
        if (error) *error = "cannot read " + folder + "/draws.txt";
        return false;
    }
    std::string line;
    int number = 0;
    // Returns false so a caller can report and leave in one statement; number is captured by
    // reference and names the current line.
    auto fail = [&](const char* why) {
        if (error) *error = folder + "/draws.txt:" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(file, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        // Blank lines are skipped but still counted, keeping reported line numbers true.
        if (!(in >> word)) continue;
        if (word == "size") {
            if (!(in >> out.width >> out.height)) return fail("bad size");
        } else if (word == "tex") {
            size_t id = 0;
            std::string path;
            // The path is the rest of the line, so it may contain spaces.
            if (!(in >> id) || !(in >> std::ws) || !std::getline(in, path)) return fail("bad tex");
            if (out.textures.size() <= id) out.textures.resize(id + 1);
            out.textures[id] = path;
        } else if (word == "font") {
            size_t id = 0;
            std::string path;
            if (!(in >> id) || !(in >> std::ws) || !std::getline(in, path)) return fail("bad font");
            textOf(out, id).font = path;
        } else if (word == "text") {
            size_t id = 0;
            int bold = 0;
            Text t;
            if (!(in >> id >> t.pixelSize >> t.outline >> bold >> t.wrap) ||
                !readColour(in, t.colour) || !readColour(in, t.outlineColour) || t.pixelSize <= 0)
                return fail("bad text");
            std::string written;
            // Exactly one separating space is dropped; further spaces belong to the label, and a
            // missing text leaves it empty.
            if (in.get() == ' ') std::getline(in, written);
            Text& into = textOf(out, id);
            // The whole entry is replaced below, so a font from an earlier line must be carried
            // over.
            t.font = into.font;
            t.bold = bold != 0;
            t.text = unescapeText(written);
            into = std::move(t);
        } else if (word == "frame") {
            out.frames.emplace_back();
        } else if (out.frames.empty()) {
            // Tested after the table lines, which may precede any frame; the branches below rely
            // on it when they call frames.back().
            return fail("drawing before the first frame");
        } else if (word == "clip") {
            Item item;
            item.kind = Item::Kind::Clip;
            std::string first;
            in >> first;
            if (first != "none") {
                item.clip.on = true;
                // The first word was read as a string to test for "none", so x is converted by
                // stof, which throws on bad input instead of failing the stream.
                try {
                    item.clip.x = std::stof(first);
                } catch (...) {
                    return fail("bad clip");
                }
                if (!(in >> item.clip.y >> item.clip.w >> item.clip.h)) return fail("bad clip");
            }
            out.frames.back().items.push_back(item);
        } else if (word == "q" || word == "t") {
            Item item;
            int texture = -1;
            std::string blend;
            if (!(in >> texture >> blend)) return fail("bad draw");
            if (word == "q") {
                item.kind = Item::Kind::Quad;
                Quad& q = item.quad;
                q.texture = texture;
                q.additive = blend == "A";
                for (Point& p : q.corners)
                    if (!(in >> p.x >> p.y)) return fail("bad corner");
                if (!(in >> q.u0 >> q.v0 >> q.u1 >> q.v1) || !readColour(in, q.colour))
                    return fail("bad quad");
            } else {
                item.kind = Item::Kind::Triangles;
                Triangles& t = item.triangles;
                t.texture = texture;
                t.additive = blend == "A";
                int n = 0;
                if (!(in >> n) || n < 0) return fail("bad count");
                t.vertices.resize(static_cast<size_t>(n));
                for (LooseVertex& v : t.vertices)
                    if (!(in >> v.position.x >> v.position.y >> v.uv.x >> v.uv.y) ||
                        !readColour(in, v.colour))
                        return fail("bad vertex");
            }
            out.frames.back().items.push_back(std::move(item));
        } else {
            return fail("unknown item");
        }
    }
    // Checked at the end because the size line may stand anywhere; without one, both stay 0.
    if (out.width <= 0 || out.height <= 0) {
        if (error) *error = folder + "/draws.txt: no size";
        return false;
    }
    return true;
}

}  // namespace drawlist
