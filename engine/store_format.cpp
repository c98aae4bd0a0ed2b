// store_format.cpp: the settings store's file format: writing the values as text with a
// checksum, and the strict parser that refuses any defect.
//
// File format, one record a line, every byte covered by the checksum on the last line:
//   frostlark-settings 1
//   count <n>
//   i <key length> <key> <decimal int32>     (an integer)
//   b <key length> <key> <0|1>               (a boolean)
//   end <16 lower-case hex digits: FNV-1a 64 of every byte before this line>
// Keys are length-prefixed, so any bytes may appear in them.
#include <charconv>  // to_chars for the serialised numbers

#include "engine/store.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "frostlark-settings 1\n";
constexpr size_t kMaxKeyBytes = 4096;
constexpr uint64_t kMaxCount = kStoreMaxBytes / 8;  // the smallest record is 8 bytes long

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

void appendHex64(std::string& out, uint64_t v) {
    static const char* digits = "0123456789abcdef";
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(digits[(v >> shift) & 0xf]);
}

// A strict reader over the bytes: every call either consumes exactly what it expects or fails.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}
    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == s_.size(); }
    bool literal(std::string_view lit) {
        if (s_.substr(pos_, lit.size()) != lit) return false;
        pos_ += lit.size();
        return true;
    }
    bool byte(char c) {
        if (pos_ >= s_.size() || s_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    /// Decimal without sign or leading zeros, at most maxValue.
    bool unsignedNumber(uint64_t maxValue, uint64_t& out) {
        const size_t start = pos_;
        uint64_t v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + static_cast<uint64_t>(s_[pos_] - '0');
            ++pos_;
            if (pos_ - start > 19 || v > maxValue) return false;
        }
        const size_t len = pos_ - start;
        if (len == 0 || (len > 1 && s_[start] == '0')) return false;
        out = v;
        return true;
    }
    bool int32(int32_t& out) {
        const bool negative = byte('-');
        uint64_t magnitude = 0;
        if (!unsignedNumber(negative ? 2147483648ull : 2147483647ull, magnitude)) return false;
        if (negative && magnitude == 0) return false;  // "-0" is not canonical
        out = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                       : static_cast<int32_t>(magnitude);
        return true;
    }
    bool bytes(size_t n, std::string_view& out) {
        if (s_.size() - pos_ < n) return false;
        out = s_.substr(pos_, n);
        pos_ += n;
        return true;
    }

  private:
    std::string_view s_;
    size_t pos_ = 0;
};

bool fail(std::string* error, std::string what, size_t offset) {
    if (error) *error = what + " at byte " + std::to_string(offset);
    return false;
}

}  // namespace

std::string Store::serialize(const StoreValues& values) {
    std::string out;
    size_t estimate = kHeader.size() + 64;
    for (const auto& [key, value] : values) estimate += key.size() + 20;
    out.reserve(estimate);
    char num[16];
    auto appendNumber = [&](auto v) {
        const auto res = std::to_chars(num, num + sizeof num, v);
        out.append(num, res.ptr);
    };
    out += kHeader;
    out += "count ";
    appendNumber(values.size());
    out += '\n';
    for (const auto& [key, value] : values) {
        const bool* b = std::get_if<bool>(&value);
        out += b ? "b " : "i ";
        appendNumber(key.size());
        out += ' ';
        out += key;
        out += ' ';
        if (b) {
            out += *b ? '1' : '0';
        } else {
            appendNumber(std::get<int32_t>(value));
        }
        out += '\n';
    }
    const uint64_t sum = fnv1a64(out);
    out += "end ";
    appendHex64(out, sum);
    out += '\n';
    return out;
}

bool Store::parse(std::string_view bytes, StoreValues& out, std::string* error) {
    if (bytes.size() > kStoreMaxBytes) return fail(error, "longer than 16 MiB", 0);
    Reader r(bytes);
    if (!r.literal(kHeader)) return fail(error, "not a settings store (bad first line)", 0);
    uint64_t count = 0;
    if (!r.literal("count ") || !r.unsignedNumber(kMaxCount, count) || !r.byte('\n')) {
        return fail(error, "bad count line", r.offset());
    }
    StoreValues parsed;
    for (uint64_t i = 0; i < count; ++i) {
        const size_t recordStart = r.offset();
        bool isBool = false;
        if (r.literal("i ")) {
            isBool = false;
        } else if (r.literal("b ")) {
            isBool = true;
        } else {
            return fail(error, "bad record type", recordStart);
        }
        uint64_t keyLength = 0;
        std::string_view key;
        if (!r.unsignedNumber(kMaxKeyBytes, keyLength) || !r.byte(' ') ||
            !r.bytes(static_cast<size_t>(keyLength), key) || !r.byte(' ')) {
            return fail(error, "bad key", recordStart);
        }
        StoreValue value;
        if (isBool) {
            if (r.byte('1')) {
                value = true;
            } else if (r.byte('0')) {
                value = false;
            } else {
                return fail(error, "bad boolean", r.offset());
            }
        } else {
            int32_t v = 0;
            if (!r.int32(v)) return fail(error, "bad integer", r.offset());
            value = v;
        }
        if (!r.byte('\n')) return fail(error, "record does not end its line", r.offset());
        // The store writes its keys in order, so a key normally goes after the last one: at
        // the end, with no search. One out of order is looked up (and may be a duplicate).
        if (parsed.empty() || parsed.rbegin()->first < key) {
            parsed.emplace_hint(parsed.end(), std::string(key), value);
        } else if (!parsed.emplace(std::string(key), value).second) {
            return fail(error, "duplicate key", recordStart);
        }
    }
    const size_t sumStart = r.offset();
    if (!r.literal("end ")) return fail(error, "missing checksum line", sumStart);
    std::string_view hex;
    if (!r.bytes(16, hex) || !r.byte('\n') || !r.atEnd()) {
        return fail(error, "bad checksum line", sumStart);
    }
    std::string expected;
    appendHex64(expected, fnv1a64(bytes.substr(0, sumStart)));
    if (hex != expected) return fail(error, "checksum mismatch", sumStart);
    out = std::move(parsed);
    return true;
}

}  // namespace engine
