// sim_script.cpp: the script parser: words, numbers, dates, and one message per bad line.
#include "platforms/offscreen/sim_script.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "platforms/offscreen/sim_date.h"

namespace offscreen {

namespace {

// The words of a line up to a word that starts with '#'.
std::vector<std::string_view> splitWords(std::string_view line) {
    // The words are views into line and copy nothing, so they are valid only as long as the
    // caller's buffer.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Only a '#' that begins a word starts a comment: "tap 10 20 # hi" gives three words,
        // while "a#1.png" stays one word.
        if (i >= line.size() || line[i] == '#') break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The number must fill the word: in "1.5s" parsing stops at the "s", p is not end, and the word is
// refused. from_chars accepts "inf" and "nan", hence the isfinite test.
bool parseReal(std::string_view w, double& out) {
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// "3.0" fails because parsing stops at the point, and a number too large for 64 bits fails through
// ec. Negative numbers pass, so callers check the range.
bool parseWhole(std::string_view w, int64_t& out) {
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, out);
    return ec == std::errc() && p == end;
}

/// The word in quotes for an error message; a long word is cut to its first
/// kEchoedCharacters bytes (at a character boundary) and "..." so one bad line cannot fill
/// the error stream.
constexpr size_t kEchoedCharacters = 80;
std::string quoted(std::string_view w) {
    if (w.size() <= kEchoedCharacters) return "\"" + std::string(w) + "\"";
    // w is longer than 80 bytes here, so w[80] exists. If that byte continues a UTF-8 character
    // that began at byte 79, the cut moves back to 79 and drops the whole character.
    size_t cut = kEchoedCharacters;
    while (cut > 0 && (static_cast<unsigned char>(w[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(w.substr(0, cut)) + "...\"";
}

// Each check returns false and leaves its message in error, so checks can be chained with && and
// the first failure decides the message. arity() must come first: the others index words without a
// bounds check.
struct LineParser {
    std::vector<std::string_view> words;
    std::string error;

    bool arity(size_t n, const char* usage) {
        // words also holds the verb: "tap X Y" has n = 2 and three words.
        if (words.size() == n + 1) return true;
        error = std::string("expected \"") + usage + "\"";
        return false;
    }
    bool coordinate(size_t i, const char* axis, float& out) {
        double v = 0;
        // Whole numbers up to 16777216 are exact in a float, so within this limit the cast below
        // does not change them.
        if (!parseReal(words[i], v) || std::fabs(v) > 1e7) {
            error = std::string(axis) + " is not a number of design units: " + quoted(words[i]);
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    bool touchId(size_t i, int& out) {
        int64_t v = 0;
        // The range is tested on the 64-bit value, before the cast to int could change it.
        if (!parseWhole(words[i], v) || v < 0 || v > INT_MAX) {
            error = "touch id is not a whole number >= 0: " + quoted(words[i]);
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    bool onOff(size_t i, const char* on, const char* off, bool& out) {
        if (words[i] == on || words[i] == off) {
            // The first word of the pair means true, so "video ready" sets on and "video none"
            // clears it.
            out = words[i] == on;
            return true;
        }
        error = std::string("expected \"") + on + "\" or \"" + off + "\", not " + quoted(words[i]);
        return false;
    }
};

}  // namespace

// The verb picks the branch, which sets op and the fields that op uses; the rest keep their
// defaults. A branch that leaves ok false must also set p.error, since that text is the result.
// For "tap 10 abc" the arity and x pass, y fails, and the message about y is returned.
std::variant<std::monostate, SimCommand, std::string> parseSimLine(std::string_view line) {
    LineParser p{splitWords(line), {}};
    if (p.words.empty()) return std::monostate{};
    SimCommand c;
    const std::string_view verb = p.words[0];
    bool ok = false;
    if (verb == "wait") {
        c.op = SimOp::Wait;
        ok = p.arity(1, "wait SECONDS");
        if (ok &&
            (!parseReal(p.words[1], c.seconds) || c.seconds < 0 || c.seconds > kMaxWaitSeconds)) {
            // The limit is written out in this text and must follow kMaxWaitSeconds.
            p.error = "wait needs seconds from 0 to 86400, not " + quoted(p.words[1]);
            ok = false;
        }
    } else if (verb == "frames") {
        c.op = SimOp::Frames;
        ok = p.arity(1, "frames N");
        if (ok && (!parseWhole(p.words[1], c.count) || c.count < 0 || c.count > kMaxFrames)) {
            // This number must likewise follow kMaxFrames.
            p.error = "frames needs a whole number from 0 to 10000000, not " + quoted(p.words[1]);
            ok = false;
        }
    } else if (verb == "tap") {
        c.op = SimOp::Tap;
        ok = p.arity(2, "tap X Y") && p.coordinate(1, "x", c.x) && p.coordinate(2, "y", c.y);
    } else if (verb == "down" || verb == "move" || verb == "up") {
        // The three share one form, so the coordinates are words 2 and 3, after the id; "up" needs
        // them too.
        c.op = verb == "down" ? SimOp::TouchDown
                              : (verb == "move" ? SimOp::TouchMove : SimOp::TouchUp);
        const std::string usage = std::string(verb) + " ID X Y";
        ok = p.arity(3, usage.c_str()) && p.touchId(1, c.touchId) && p.coordinate(2, "x", c.x) &&
             p.coordinate(3, "y", c.y);
    } else if (verb == "key") {
        c.op = SimOp::KeyBack;
        ok = p.arity(1, "key back");
        if (ok && p.words[1] != "back") {
            p.error = "unknown key " + quoted(p.words[1]) + " (known: back)";
            ok = false;
        }
    } else if (verb == "net") {
        c.op = SimOp::Net;
        ok = p.arity(1, "net on|off") && p.onOff(1, "on", "off", c.on);
    } else if (verb == "video") {
        c.op = SimOp::Video;
        ok = p.arity(1, "video ready|none") && p.onOff(1, "ready", "none", c.on);
    } else if (verb == "reward") {
        c.op = SimOp::Reward;
        ok = p.arity(0, "reward");
    } else if (verb == "missing") {
        c.op = SimOp::Missing;
        ok = p.arity(2, "missing CLASS METHOD");
        if (ok) {
            // Copied into strings because the words point into the caller's line, which
            // parseSimScript overwrites with the next one.
            c.className = std::string(p.words[1]);
            c.method = std::string(p.words[2]);
        }
    } else if (verb == "background" || verb == "foreground" || verb == "restart") {
        c.op = verb == "background" ? SimOp::Background
                                    : (verb == "foreground" ? SimOp::Foreground : SimOp::Restart);
        ok = p.arity(0, std::string(verb).c_str());
    } else if (verb == "date") {
        c.op = SimOp::Date;
        ok = p.arity(1, "date YYYY-MM-DD");
        if (ok) {
            const auto d = parseLocalDate(p.words[1]);
            if (d) {
                c.date = *d;
            } else {
                p.error = "not a calendar date YYYY-MM-DD: " + quoted(p.words[1]);
                ok = false;
            }
        }
    } else if (verb == "dump") {
        // op is set only for a known word; until then it holds the default Frames, which does not
        // get out because a failed line returns its error instead of c.
        ok = p.arity(1, "dump tree|store|globals|host|audio");
        if (ok) {
            const std::string_view what = p.words[1];
            if (what == "tree")
                c.op = SimOp::DumpTree;
            else if (what == "store")
                c.op = SimOp::DumpStore;
            else if (what == "globals")
                c.op = SimOp::DumpGlobals;
            else if (what == "host")
                c.op = SimOp::DumpHost;
            else if (what == "audio")
                c.op = SimOp::DumpAudio;
            else {
                p.error =
                    "unknown dump " + quoted(what) + " (known: tree store globals host audio)";
                ok = false;
            }
        }
    } else if (verb == "screenshot") {
        c.op = SimOp::Screenshot;
        ok = p.arity(1, "screenshot FILE");
        // Words end at blanks and quotes have no meaning, so a file name cannot contain a space:
        // "screenshot my shot.png" fails the arity check.
        if (ok) c.file = std::string(p.words[1]);
    } else {
        // ok is still false from its start value, so this message is returned.
        p.error = "unknown command " + quoted(verb);
    }
    if (!ok) return p.error;
    return c;
}

SimScript parseSimScript(std::istream& in) {
    SimScript script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the newline. In a file with CRLF endings the last word would keep
        // the '\r', and "net on" would be refused.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto parsed = parseSimLine(line);
        // A blank or comment line matches neither branch but was counted, so line numbers agree
        // with the file. Errors do not stop the loop, so one pass collects them all.
        if (auto* c = std::get_if<SimCommand>(&parsed)) {
            c->line = number;
            script.commands.push_back(std::move(*c));
        } else if (auto* e = std::get_if<std::string>(&parsed)) {
            script.errors.push_back({number, std::move(*e)});
        }
    }
    return script;
}

}  // namespace offscreen
