/*
 * Turns a portal response into ec, msg and da. read() rejects missing and failed responses, then
 * readBody() filters, parses and checks the body. The fields are set after the last check, so a
 * failed read leaves them as they were, with ec 0 on a fresh object; callers must test the result
 * before ec.
 */
#include "com/security/network/ApiPortalAnswer.h"

#include <cmath>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/VOJson.h"
#include "engine/base/HttpResponse.h"
#include "engine/base/Log.h"

bool ApiPortalAnswer::read(eng::HttpResponse* response, const char* who) {
    if (response == nullptr) {
        ENG_LOGW("%s: no answer", who);
        return false;
    }
    if (!response->isSucceed()) {
        ENG_LOGW("%s: request failed: status %d", who, response->getResponseCode());
        return false;
    }
    return readBody(response->getResponseDataString(), who);
}

bool ApiPortalAnswer::readBody(std::string body, const char* who) {
    ConfigLoader::decryptionFunc2(body);
    rapidjson::Document doc;
    if (!VOJson::parse(body, doc, who)) return false;
    if (!doc.IsObject()) {
        ENG_LOGW("%s: answer is not a JSON object", who);
        return false;
    }
    const rapidjson::Value* ecValue = VOJson::member(doc, "ec");
    if (ecValue == nullptr || !ecValue->IsInt()) {
        ENG_LOGW("%s: answer without an integer ec", who);
        return false;
    }
    ec = ecValue->GetInt();
    msg = VOJson::getString(doc, "msg");
    m_doc.Swap(doc);
    return true;
}

// The reference points into this object and must not outlive it or a further read.
const rapidjson::Value& ApiPortalAnswer::da() const {
    const rapidjson::Value* v = VOJson::member(m_doc, "da");
    return v ? *v : m_null;
}

bool ApiPortalAnswer::daNumber(const char* key, int64_t& out) const {
    const rapidjson::Value* v = VOJson::member(da(), key);
    if (v == nullptr || !v->IsNumber()) return false;
    if (v->IsInt64()) {
        out = v->GetInt64();
        return true;
    }
    // Integers beyond int64 land here too and are refused, while 12.9 gives 12 and -3.7 gives -3.
    // The limit lies just under 2^63, about 9.22e18, so the cast cannot overflow.
    const double d = v->GetDouble();
    // Outside int64 (or not finite) is no gold value.
    if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return false;
    out = static_cast<int64_t>(d);
    return true;
}
