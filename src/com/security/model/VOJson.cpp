/*
 * Parses JSON texts and reads values from them without tripping RapidJSON's type assertions.
 * parse() checks size and nesting before it builds a document. The keyed getters look a member up
 * through member() and then apply the type check of the matching as...() function, so a missing
 * member and a mistyped one end in the same default.
 */
#include "com/security/model/VOJson.h"

#include <rapidjson/error/en.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace {

// Deepest nesting of objects and arrays outside strings; stops counting past `cap`.
int nestingDepth(const std::string& text, int cap) {
    // One pass over the raw text: "[[1],{}]" gives 2. Syntax is not judged here; mismatched
    // brackets are left for the parser to reject.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string do not nest, and an escaped quote does not end it. The escaped
        // flag covers exactly one character, so in "\\\\" the second backslash does not escape
        // what follows.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            // The answer is already over the cap, so the rest of the text need not be scanned.
            if (deepest > cap) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool VOJson::parse(const std::string& text, rapidjson::Document& doc, const char* who, size_t maxBytes) {
    // A text of exactly maxBytes still passes.
    if (text.size() > maxBytes) {
        ENG_LOGW("%s: bad JSON: %zu bytes, over the %zu byte cap", who, text.size(), maxBytes);
        return false;
    }
    if (nestingDepth(text, kMaxDepth) > kMaxDepth) {
        ENG_LOGW("%s: bad JSON: nested deeper than %d", who, kMaxDepth);
        return false;
    }
    // Parsed into a local document, so that a failure halfway cannot disturb the caller's.
    rapidjson::Document parsed;
    // The iterative flag makes the parser keep its own stack instead of recursing for each nested
    // level.
    parsed.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (parsed.HasParseError()) {
        ENG_LOGW("%s: bad JSON: %s at offset %zu", who, rapidjson::GetParseError_En(parsed.GetParseError()),
                 parsed.GetErrorOffset());
        return false;
    }
    // Swapping hands over the tree together with the allocator that owns its memory; the caller's
    // former content is freed with the local document.
    doc.Swap(parsed);
    return true;
}

int32_t VOJson::asInt(const rapidjson::Value& v, int32_t def) {
    // IsInt() is false for 3.0 and for 3000000000, so both give the default rather than a rounded
    // or cut number.
    return v.IsInt() ? v.GetInt() : def;
}

int64_t VOJson::asInt64(const rapidjson::Value& v, int64_t def) {
    return v.IsInt64() ? v.GetInt64() : def;
}

double VOJson::asDouble(const rapidjson::Value& v, double def) {
    if (!v.IsNumber()) return def;
    const double d = v.GetDouble();
    return std::isfinite(d) ? d : def;
}

std::string VOJson::asString(const rapidjson::Value& v, const std::string& def) {
    // Built with the stored length, so a text containing a NUL character is not cut short.
    return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : def;
}

const rapidjson::Value* VOJson::member(const rapidjson::Value& obj, const char* key) {
    // FindMember() may be called on objects only, so other types are answered here.
    if (!obj.IsObject()) return nullptr;
    auto it = obj.FindMember(key);
    // The pointer refers into obj's document and is valid only while that tree is neither changed
    // nor destroyed.
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

const rapidjson::Value* VOJson::array(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsArray() ? v : nullptr;
}

const rapidjson::Value* VOJson::object(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsObject() ? v : nullptr;
}

int32_t VOJson::getInt(const rapidjson::Value& obj, const char* key, int32_t def) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asInt(*v, def) : def;
}

int64_t VOJson::getInt64(const rapidjson::Value& obj, const char* key, int64_t def) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asInt64(*v, def) : def;
}

std::string VOJson::getString(const rapidjson::Value& obj, const char* key, const std::string& def) {
    const rapidjson::Value* v = member(obj, key);
    return v ? asString(*v, def) : def;
}

bool VOJson::isTrue(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsTrue();
}

bool VOJson::nameToInt(const rapidjson::Value& name, int32_t& out) {
    if (!name.IsString() || name.GetStringLength() == 0) return false;
    const std::string s(name.GetString(), name.GetStringLength());
    const char first = s[0];
    // strtoll would skip leading blanks and accept a plus sign; checking the first character
    // refuses " 12" and "+12".
    if (!(first == '-' || (first >= '0' && first <= '9'))) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old value has to be
    // removed first.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // The end pointer must reach the full length, which refuses "12a", a lone "-" and names with
    // an inner NUL. The range test then refuses numbers that fit 64 bits but not 32, such as
    // 2147483648.
    if (errno != 0 || end != s.c_str() + s.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}
