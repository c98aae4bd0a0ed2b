// plist.cpp: the property-list XML reader (dict, array, key, string, integer, real,
// true/false), with a bounded nesting depth.
#include "engine/plist.h"

#include <tinyxml2.h>  // XMLDocument, XMLElement

#include <cerrno>   // strtod/strtoll range errors
#include <cstdlib>  // strtod, strtoll
#include <cstring>  // strcmp

namespace engine {

// Parses property-list XML into a tree of PlistValue and gives typed access to its values.
// parsePlist lets tinyxml2 build the document, checks the outer elements and hands the top dict to
// parseDict, which calls parseValue for each value; parseValue calls back into parseDict for
// nested dicts. The first error stops the whole descent and travels up as false with a message.
// The accessors convert nothing except integers to double, and signal a different kind of value
// through the fallback or a null pointer.
double PlistValue::number(double fallback) const {
    if (const auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return fallback;
}

// Null when the value is of another kind. The pointer refers into this value, so it must not
// outlive it.
const std::string* PlistValue::string() const {
    return std::get_if<std::string>(&v);
}

// The value shares ownership of the array; the raw pointer returned does not extend its life.
const PlistArray* PlistValue::array() const {
    const auto* a = std::get_if<std::shared_ptr<PlistArray>>(&v);
    return a ? a->get() : nullptr;
}

const PlistDict* PlistValue::dict() const {
    const auto* d = std::get_if<std::shared_ptr<PlistDict>>(&v);
    return d ? d->get() : nullptr;
}

namespace {

// Deeper nesting than this is refused (particle files use two levels).
constexpr int kMaxDepth = 32;

using tinyxml2::XMLElement;

std::string where(const XMLElement* e) {
    return "line " + std::to_string(e->GetLineNum());
}

// Declared ahead because parseDict and parseValue call each other.
bool parseValue(const XMLElement* e, PlistValue& out, int depth, std::string& err);

// Expects the children as alternating key and value elements. On failure out may already hold
// earlier entries, which is why parsePlist fills a temporary.
bool parseDict(const XMLElement* e, PlistDict& out, int depth, std::string& err) {
    for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) {
            err = where(k) + ": expected <key>, found <" + k->Name() + ">";
            return false;
        }
        // GetText gives null for an empty key element; such a key is stored under the empty
        // string.
        const char* name = k->GetText();
        const XMLElement* val = k->NextSiblingElement();
        if (!val) {
            err = where(k) + ": key \"" + (name ? name : "") + "\" has no value";
            return false;
        }
        PlistValue v;
        // The element after a key is taken as its value whatever it is, so two keys in a row fail
        // here with an unknown element error for the second.
        if (!parseValue(val, v, depth + 1, err)) return false;
        // A repeated key overwrites the earlier value, so the last one wins.
        out[name ? name : ""] = std::move(v);
        // Steps onto the value, so that the loop's own advance reaches the next key.
        k = val;
    }
    return true;
}

bool parseValue(const XMLElement* e, PlistValue& out, int depth, std::string& err) {
    // Tested before any descent, which bounds the recursion. The top dict counts as level 1 and
    // its values as level 2; plain values count as a level too.
    if (depth > kMaxDepth) {
        err = where(e) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    const char* n = e->Name();
    const char* text = e->GetText();
    if (std::strcmp(n, "dict") == 0) {
        auto d = std::make_shared<PlistDict>();
        // depth is passed on unchanged because parseDict adds the level itself, whereas the array
        // branch adds it in its own loop.
        if (!parseDict(e, *d, depth, err)) return false;
        out.v = std::move(d);
    } else if (std::strcmp(n, "array") == 0) {
        auto a = std::make_shared<PlistArray>();
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            PlistValue item;
            if (!parseValue(c, item, depth + 1, err)) return false;
            a->push_back(std::move(item));
        }
        out.v = std::move(a);
    } else if (std::strcmp(n, "string") == 0) {
        out.v = std::string(text ? text : "");
    } else if (std::strcmp(n, "integer") == 0) {
        char* endp = nullptr;
        // strtoll sets errno on overflow but never clears it, so a stale error would otherwise
        // reject a good number.
        errno = 0;
        const long long i = text ? std::strtoll(text, &endp, 10) : 0;
        if (!text || endp == text || errno != 0) {
            err = where(e) + ": bad integer \"" + (text ? text : "") + "\"";
            return false;
        }
        while (*endp == ' ' || *endp == '\n' || *endp == '\t' || *endp == '\r') ++endp;
        // Only trailing whitespace may follow the digits: "12 " is accepted, "12px" is refused.
        if (*endp != '\0') {
            err = where(e) + ": bad integer \"" + text + "\"";
            return false;
        }
        out.v = i;
    } else if (std::strcmp(n, "real") == 0) {
        char* endp = nullptr;
        // strtod also accepts infinities and NaN, so a real can be non-finite; numberOf and
        // colorOf in the particle reader handle those.
        const double d = text ? std::strtod(text, &endp) : 0;
        if (!text || endp == text) {
            err = where(e) + ": bad real \"" + (text ? text : "") + "\"";
            return false;
        }
        while (*endp == ' ' || *endp == '\n' || *endp == '\t' || *endp == '\r') ++endp;
        if (*endp != '\0') {
            err = where(e) + ": bad real \"" + text + "\"";
            return false;
        }
        out.v = d;
    } else if (std::strcmp(n, "true") == 0) {
        out.v = true;
    } else if (std::strcmp(n, "false") == 0) {
        out.v = false;
    } else if (std::strcmp(n, "data") == 0 || std::strcmp(n, "date") == 0) {
        out.v = std::string(text ? text : "");  // kept as text; particle files do not use them
    } else {
        err = where(e) + ": unknown element <" + n + ">";
        return false;
    }
    return true;
}

}  // namespace

bool parsePlist(std::string_view xml, PlistDict& out, std::string* error) {
    std::string err;
    // Returns false so that each caller can store the reason and leave in one statement; the error
    // pointer may be null.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        const char* s = doc.ErrorStr();
        return fail(std::string("not well-formed XML: ") + (s ? s : "?"));
    }
    const XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0)
        return fail("root element is not <plist>");
    // Only the first element inside the root is looked at; anything after it is ignored.
    const XMLElement* dict = root->FirstChildElement();
    if (!dict || std::strcmp(dict->Name(), "dict") != 0)
        return fail("<plist> does not hold a <dict>");
    // Built separately and moved at the end, so out keeps its old contents when parsing fails.
    PlistDict result;
    if (!parseDict(dict, result, 1, err)) return fail(err);
    out = std::move(result);
    return true;
}

}  // namespace engine
