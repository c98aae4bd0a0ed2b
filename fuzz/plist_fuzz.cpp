// plist_fuzz.cpp: the property-list reader (particle files) on any text: it returns, and
// every value it gives can be read as a number, a string, an array or a dictionary.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/plist.h"

namespace {

size_t walk(const engine::PlistValue& v, int depth) {
    if (depth > 1000) std::abort();  // the reader promises a bounded depth
    size_t n = 1;
    (void)v.number();
    if (const std::string* s = v.string()) n += s->size() > 0;
    if (const engine::PlistArray* a = v.array())
        for (const engine::PlistValue& item : *a) n += walk(item, depth + 1);
    if (const engine::PlistDict* d = v.dict())
        for (const auto& [key, item] : *d) n += walk(item, depth + 1);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    engine::PlistDict dict;
    std::string error;
    if (!engine::parsePlist(xml, dict, &error)) return 0;
    for (const auto& [key, value] : dict) walk(value, 0);
    return 0;
}
