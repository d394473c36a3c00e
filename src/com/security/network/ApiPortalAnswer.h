#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace eng {
class HttpResponse;
}

// A portal answer {ec, msg, da}, read with type checks. An answer that is missing, failed, not a
// JSON object or without an integer "ec" is a failed request: read() says false and nothing of
// the body is to be used.
class ApiPortalAnswer {
public:
    // Reads the response body through the portal-answer filter; logs why when it fails.
    bool read(eng::HttpResponse* response, const char* who);
    // Same, for a body already taken from a successful response (tests, plain GETs).
    bool readBody(std::string body, const char* who);

    int ec = 0;
    std::string msg;
    // "da", or a null value when absent.
    const rapidjson::Value& da() const;
    const rapidjson::Document& document() const { return m_doc; }

    // A number of "da" (integer, or a finite double cut towards zero); false when absent.
    bool daNumber(const char* key, int64_t& out) const;

private:
    rapidjson::Document m_doc;
    rapidjson::Value m_null;
};
