// The layout table as the tests read it: an independent, strict reading of the CSV file so
// the checks do not lean on the generator's own reader.
// Depends on the standard library only.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace frostlark::testing {

struct LayoutRow {
    int scene = 0, object = 0, x = 0, y = 0;
};

/// Rows of the file after its header; `header` receives the first line.
inline std::vector<LayoutRow> layoutRowsRead(const std::string& path, std::string& header,
                                             int& badLines) {
    std::vector<LayoutRow> rows;
    std::ifstream in(path);
    std::string line;
    badLines = 0;
    if (!std::getline(in, header)) return rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        LayoutRow r;
        char c1 = 0, c2 = 0, c3 = 0;
        std::istringstream s(line);
        if (!(s >> r.scene >> c1 >> r.object >> c2 >> r.x >> c3 >> r.y) || c1 != ',' || c2 != ',' ||
            c3 != ',') {
            ++badLines;
            continue;
        }
        rows.push_back(r);
    }
    return rows;
}

/// Objects of a scene: 15 in scenes 1 to 25, 30 in scenes 26 to 35.
inline int layoutObjectCount(int scene) {
    return scene <= 25 ? 15 : 30;
}

}  // namespace frostlark::testing
