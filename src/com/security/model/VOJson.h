#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Type-checked JSON reading for the value objects. Every getter answers its default
// when the member is missing or has another type; nothing asserts on peer input.
class VOJson {
public:
    static constexpr size_t kMaxTextSize = 256 * 1024;
    static constexpr int kMaxDepth = 64;

    // Parses a JSON text from a peer (iterative parser, size and nesting caps). On
    // failure logs "<who>: bad JSON: <reason>" and leaves `doc` untouched.
    static bool parse(const std::string& text, rapidjson::Document& doc, const char* who,
                      size_t maxBytes = kMaxTextSize);

    // Reads of a value itself.
    static int32_t asInt(const rapidjson::Value& v, int32_t def = 0);
    static int64_t asInt64(const rapidjson::Value& v, int64_t def = 0);
    static double asDouble(const rapidjson::Value& v, double def = 0.0);
    static std::string asString(const rapidjson::Value& v, const std::string& def = std::string());

    // Reads of a member of an object (`obj` may be of any type).
    static const rapidjson::Value* member(const rapidjson::Value& obj, const char* key);
    static const rapidjson::Value* array(const rapidjson::Value& obj, const char* key);
    static const rapidjson::Value* object(const rapidjson::Value& obj, const char* key);
    static int32_t getInt(const rapidjson::Value& obj, const char* key, int32_t def = 0);
    static int64_t getInt64(const rapidjson::Value& obj, const char* key, int64_t def = 0);
    static std::string getString(const rapidjson::Value& obj, const char* key,
                                 const std::string& def = std::string());
    // True only for JSON true.
    static bool isTrue(const rapidjson::Value& obj, const char* key);

    // A member name that is a whole decimal int ("12", "-3"); false for anything else.
    static bool nameToInt(const rapidjson::Value& name, int32_t& out);
};
