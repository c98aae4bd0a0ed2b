// Tests of the generator's layout reader: a faulty table gives one error line naming the file
// and the fault; a freshly made table keeps the fixed rows and reads back unchanged; and it
// reads a table as the game's reader (play/layout_table.h) does: what one accepts the other
// does, with the same positions, and a row one rejects the other rejects at the same line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "layout_table.hpp"
#include "play/layout_table.h"

using frostlark::scenes::LayoutTable;

namespace {

// Of this process alone: other build trees on the machine run these tests at the same time.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "/frostlark_layout_" + std::to_string(getpid()) + "_" + name +
           ".csv";
}

// A complete, valid table as text, with one row replaced or appended by the caller.
std::string validTable() {
    LayoutTable t;
    t.makeDefault();
    const std::string path = tempPath("valid");
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(t.save(path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One way to spoil the valid table. `make` is a plain function pointer, so the lambdas in the list
// below cannot capture anything and work from the text they are given.
struct BadTable {
    const char* name;
    const char* why;
    std::string (*make)(const std::string& valid);
    const char* expect;  // text the error line must contain
};

// Each entry puts one fault into an otherwise complete table, so that the error can only be about
// that fault. The entries that append a row count on the saved text ending in a newline; otherwise
// the new row would run on from the last one.
const BadTable kBadTables[] = {
    {"no_header", "the first line must be the header",
     [](const std::string& v) { return v.substr(v.find('\n') + 1); }, ":1: header"},
    {"not_a_number", "a field that is not a whole number",
     [](const std::string& v) { return v + "3,x,10,10\n"; }, "four whole numbers"},
    {"unknown_object", "object 16 does not exist in a 15-object scene",
     [](const std::string& v) { return v + "3,16,900,900\n"; }, "no object 16 in scene 3"},
    {"unknown_scene", "scene 36 does not exist",
     [](const std::string& v) { return v + "36,1,900,900\n"; }, "no object 1 in scene 36"},
    {"twice", "a scene's object listed twice",
     [](const std::string& v) { return v + "2,3,900,900\n"; }, "scene 2 object 3 appears twice"},
    {"outside", "a position outside the picture",
     [](const std::string& v) {
         // The row is replaced, not appended, because a second row for scene 35 object 30 would be
         // a duplicate as well. Everything after the cut is dropped, so this needs 35,30 to be the
         // last row; so does the missing_row entry below.
         const size_t cut = v.find("\n35,30,");
         return v.substr(0, cut + 1) + "35,30,5000,100\n";
     },
     "outside the picture"},
    {"missing_row", "the last row is missing",
     [](const std::string& v) { return v.substr(0, v.find("\n35,30,") + 1); },
     "scene 35 object 30 is missing"},
};

TEST(LayoutReader, RejectsFaultyTablesWithOneLineNamingTheFile) {
    const std::string valid = validTable();
    for (const BadTable& bad : kBadTables) {
        const std::string path = tempPath(bad.name);
        {
            // The inner block closes the stream, so the whole text is in the file before load
            // opens it.
            std::ofstream out(path);
            out << bad.make(valid);
        }
        LayoutTable t;
        std::string error;
        EXPECT_FALSE(t.load(path, error)) << bad.why;
        EXPECT_NE(error.find(path), std::string::npos) << bad.why << ": " << error;
        EXPECT_NE(error.find(bad.expect), std::string::npos) << bad.why << ": " << error;
        // The message must be a single line with no newline of its own at the end.
        EXPECT_EQ(error.find('\n'), std::string::npos) << bad.why;
        std::remove(path.c_str());
    }
}

TEST(LayoutReader, ReportsAMissingFile) {
    LayoutTable t;
    std::string error;
    EXPECT_FALSE(t.load("/nonexistent/layout.csv", error));
    EXPECT_NE(error.find("/nonexistent/layout.csv"), std::string::npos);
}

// Checks the made table in memory first, then saves it and loads it into a second, separate table,
// so a position lost or changed on either way shows up as a difference.
TEST(LayoutReader, MadeTableKeepsFixedRowsAndReadsBackUnchanged) {
    LayoutTable made;
    made.makeDefault();
    for (const frostlark::scenes::FixedRow& f : frostlark::scenes::kFixedRows) {
        EXPECT_EQ(made.spot(f.scene, f.object).x, f.x) << f.scene << "/" << f.object;
        EXPECT_EQ(made.spot(f.scene, f.object).y, f.y) << f.scene << "/" << f.object;
    }
    const std::string path = tempPath("roundtrip");
    ASSERT_TRUE(made.save(path));
    LayoutTable read;
    std::string error;
    // Fatal, because after a failed load the comparisons below would say nothing about the file.
    ASSERT_TRUE(read.load(path, error)) << error;
    for (int s = 1; s <= frostlark::scenes::kSceneCount; ++s) {
        for (int o = 1; o <= frostlark::scenes::objectCountOf(s); ++o) {
            EXPECT_EQ(read.spot(s, o).x, made.spot(s, o).x);
            EXPECT_EQ(read.spot(s, o).y, made.spot(s, o).y);
        }
    }
    std::remove(path.c_str());
}

// The line a reader's error names: the number after "<file>:", or 0 when there is none.
int errorLine(const std::string& error, const std::string& file) {
    // rfind with position 0 can match only at the very start, which makes this a prefix test. atoi
    // then stops at the first character that is not a digit: after the file name, ":3: header"
    // gives 3, and ": scene 35" gives 0.
    if (error.rfind(file + ":", 0) != 0) return 0;
    return std::atoi(error.c_str() + file.size() + 1);
}

// The text of the shipped table with `edit` applied, as both readers would get it.
struct Variant {
    const char* name;
    std::string (*edit)(const std::string& shipped);
    bool accepted;  // by both readers
};

std::string replaceRow(const std::string& text, const std::string& row, const std::string& by) {
    // The newlines on both sides make this match a whole line: without the first, "1,2,1841,938"
    // would also be found inside a row "11,2,1841,938". The header has no newline before it and so
    // is never matched.
    const size_t at = text.find("\n" + row + "\n");
    EXPECT_NE(at, std::string::npos) << row;
    // Both newlines around the row are kept, so the lines after it keep their numbers and a faulty
    // row is reported at the line where the original stood.
    return text.substr(0, at + 1) + by + text.substr(at + 1 + row.size());
}

const Variant kVariants[] = {
    {"a byte-order mark, comments, blank lines and CRLF",
     [](const std::string& t) {
         std::string out = "\xEF\xBB\xBF";
         const size_t header = t.find('\n');
         out += t.substr(0, header) + "\r\n# scene 1: the hall\r\n\r\n";
         // Copies the rows one by one, giving each a CRLF ending. It counts on every line of the
         // table, the last one included, ending in a newline.
         for (size_t at = header + 1; at < t.size();) {
             const size_t end = t.find('\n', at);
             out += t.substr(at, end - at) + "\r\n";
             // The comma after the 1 keeps rows 26,10 to 26,19 from matching. The added lines end
             // in a bare newline, so the variant mixes both line endings, and they cover an
             // indented comment and a line of nothing but blanks.
             if (t.compare(at, 5, "26,1,") == 0) out += "  # the large sets\n \t \n";
             at = end + 1;
         }
         // The closing comment has no newline after it, so the readers also meet an unfinished
         // last line.
         return out + "# the end";
     },
     true},
    {"spaces and tabs about the fields",
     [](const std::string& t) { return replaceRow(t, "1,1,468,833", " 1 ,\t1, 468 ,833\t"); },
     true},
    {"no header after the mark",
     [](const std::string& t) { return "\xEF\xBB\xBF" + t.substr(t.find('\n') + 1); }, false},
    {"a comment before the header", [](const std::string& t) { return "# layout\n" + t; }, false},
    {"a fifth column in the header",
     [](const std::string& t) { return "scene,object,x,y,z" + t.substr(t.find('\n')); }, false},
    {"three fields", [](const std::string& t) { return replaceRow(t, "1,2,1841,938", "1,2,1841"); },
     false},
    {"five fields",
     [](const std::string& t) { return replaceRow(t, "1,2,1841,938", "1,2,1841,938,5"); }, false},
    {"an empty field",
     [](const std::string& t) { return replaceRow(t, "1,2,1841,938", "1,2,,938"); }, false},
    {"a sign before a number",
     [](const std::string& t) { return replaceRow(t, "1,2,1841,938", "1,+2,1841,938"); }, false},
    {"a number too long for an int",
     [](const std::string& t) { return replaceRow(t, "1,2,1841,938", "1,2,99999999999,938"); },
     false},
    {"a comment after a row",
     [](const std::string& t) {
         // A comment is accepted only on a line of its own; after a row it makes the last field
         // something other than a number.
         return replaceRow(t, "1,2,1841,938", "1,2,1841,938 # by the door");
     },
     false},
    {"a scene's object twice", [](const std::string& t) { return t + "# again\n2,3,900,900\n"; },
     false},
};

// Gives the same bytes to both readers, the generator's through a file and the game's as text, and
// compares verdicts first, then positions or error lines. The last variant puts a comment before
// the repeated row, so the line numbers agree only if both readers count comment lines too.
TEST(LayoutReader, ReadsATableAsTheGameDoes) {
    const std::string shippedPath = FROSTLARK_LAYOUT_CSV;
    std::ifstream in(shippedPath, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string shipped = bytes.str();
    ASSERT_FALSE(shipped.empty()) << shippedPath;
    LayoutTable plain;
    std::string error;
    // The unedited table is the reference: an accepted variant differs from it in layout only, so
    // its positions must be the same.
    ASSERT_TRUE(plain.load(shippedPath, error)) << error;

    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        const std::string text = v.edit(shipped);
        const std::string path = tempPath("variant");
        {
            // Binary mode keeps the line endings exactly as the variant made them, so both readers
            // get the same bytes.
            std::ofstream out(path, std::ios::binary);
            out << text;
        }
        LayoutTable tools;
        std::string toolsError;
        const bool toolsRead = tools.load(path, toolsError);
        play::LayoutTable game;
        std::string gameError;
        const bool gameRead = game.parse(text, path, gameError);
        std::remove(path.c_str());
        EXPECT_EQ(gameRead, v.accepted) << gameError;
        EXPECT_EQ(toolsRead, v.accepted) << toolsError;
        // When only one reader accepts the table there is nothing to compare, and one of the two
        // checks above has already failed.
        if (toolsRead && gameRead) {
            EXPECT_EQ(game.rowCount(), 25 * 15 + 10 * 30);
            for (int s = 1; s <= frostlark::scenes::kSceneCount; ++s) {
                for (int o = 1; o <= frostlark::scenes::objectCountOf(s); ++o) {
                    // The ASSERT has to come before p is dereferenced, since a position may be
                    // absent.
                    const auto p = game.position(s, o);
                    ASSERT_TRUE(p.has_value()) << s << "/" << o;
                    EXPECT_EQ(tools.spot(s, o).x, static_cast<int>(p->x)) << s << "/" << o;
                    EXPECT_EQ(tools.spot(s, o).y, static_cast<int>(p->y)) << s << "/" << o;
                    // With the two checks above, this ties all three tables together: " 1 ,\t1,
                    // 468 ,833\t" must give 468 and 833 in both readers, just as the plain row
                    // does.
                    EXPECT_EQ(tools.spot(s, o).x, plain.spot(s, o).x) << s << "/" << o;
                    EXPECT_EQ(tools.spot(s, o).y, plain.spot(s, o).y) << s << "/" << o;
                }
            }
        }
        if (!toolsRead && !gameRead) {
            // Without this check two errors that name no line would both give 0 and pass the
            // comparison below as equal.
            EXPECT_GT(errorLine(toolsError, path), 0) << toolsError;
            EXPECT_EQ(errorLine(toolsError, path), errorLine(gameError, path))
                << toolsError << " | " << gameError;
            EXPECT_EQ(toolsError.find('\n'), std::string::npos) << toolsError;
        }
    }
}

}  // namespace
