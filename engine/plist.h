// plist.h: a reader for property-list XML (dict, array, key, string, integer, real,
// true/false), as used by particle files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct PlistValue;
using PlistDict = std::map<std::string, PlistValue>;
using PlistArray = std::vector<PlistValue>;

struct PlistValue {
    std::variant<std::monostate, bool, long long, double, std::string, std::shared_ptr<PlistArray>,
                 std::shared_ptr<PlistDict>>
        v;
    /// A number (integer or real) as double; fallback when it is not a number.
    double number(double fallback = 0) const;
    const std::string* string() const;
    const PlistArray* array() const;
    const PlistDict* dict() const;
};

/// Parses a document whose root is <plist><dict>...</dict></plist>. Returns false with a
/// reason in error on malformed input (never throws, bounded depth).
bool parsePlist(std::string_view xml, PlistDict& out, std::string* error = nullptr);

}  // namespace engine
