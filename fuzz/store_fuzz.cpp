// store_fuzz.cpp: the settings store's file parser on any bytes. A rejected input leaves the
// output alone; an accepted one survives writing and reading again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::StoreValues out{{"untouched", 1}};
    std::string error;
    if (!engine::Store::parse(bytes, out, &error)) {
        if (out.size() != 1 || !out.count("untouched") || error.empty()) std::abort();
        return 0;
    }
    const std::string again = engine::Store::serialize(out);
    engine::StoreValues back;
    if (!engine::Store::parse(again, back) || back != out) std::abort();
    return 0;
}
