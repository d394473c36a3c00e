/*
 * Builds, signs and sends the portal's GET requests and handles the push-token and gift-code
 * answers. The constructor stores the standard parameters, a call adds its own, and buildUrl()
 * adds the method, escapes the values and appends the signature. sendRequest() takes that URL from
 * the virtual getUrl(), logs a masked copy and sends it. The answer handlers read the response
 * with ApiPortalAnswer and act on ec. The first value stored under a key stays, so an object is
 * good for one call.
 */
#include "com/security/network/ApiPortal.h"

#include <openssl/evp.h>

#include <cstdlib>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/model/ScreenPort.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "engine/base/Clock.h"
#include "engine/base/HttpClient.h"
#include "engine/base/Log.h"

std::string ApiPortal::domain = ModuleSettings::kPortalServicesHost;
std::string ApiPortal::domainApi;

ApiPortal::ApiPortal() {
    initHeaderParams();
}

ApiPortal::~ApiPortal() = default;

// For example, 3000000000 wraps to -1294967296 and gives 1294967296, while 2147483648 wraps to the
// minimum and gives 2147483648.
int64_t ApiPortal::callIdFor(int64_t wallMicros) {
    // The portal knows the 32-bit wrapped value; its absolute value is taken in 64 bits so the
    // wrapped minimum stays positive.
    const auto wrapped = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wallMicros)));
    return std::llabs(static_cast<int64_t>(wrapped));
}

// Runs in the constructor, so the session token and call id are those of the object's creation,
// not of the sending.
void ApiPortal::initHeaderParams() {
    putParams("k", ModuleSettings::kApplicationKey);
    putParams("v", ModelLocator::getVersionCode());
    putParams("os", "1");
    putParams("dv", UserVO::deviceId);
    putParams("sk", UserVO::getToken());
    putParams("call_id", std::to_string(callIdFor(eng::Clock::wallMicros())));
}

void ApiPortal::putParams(const std::string& key, const std::string& value) {
    // emplace() does nothing for a key already there, so a call cannot replace a standard
    // parameter such as os.
    m_params.emplace(key, value);
}

// The map's key order fixes the text, and nothing separates the pairs: a=1 and b=2 give a=1b=2.
std::string ApiPortal::signedText(const std::map<std::string, std::string>& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        text += key;
        text += '=';
        text += value;
    }
    return text;
}

std::string ApiPortal::md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        ENG_LOGE("ApiPortal: md5 failed");
        return std::string();
    }
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first, so 0xaf becomes af and 0x05 keeps its zero as 05.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

std::string ApiPortal::buildUrl(const std::string& host) {
    // Added before the loop and the signing, so the method is part of both the query and the
    // signature.
    if (m_params.find("method") == m_params.end()) putParams("method", getMethodName());
    std::string query;
    for (const auto& [key, value] : m_params) {
        // Left out of the query but still in the signed text below, so the signature depends on a
        // value the URL does not show.
        if (key == "k") continue;
        query += '&';
        query += key;
        query += '=';
        query += eng::HttpClient::escape(value);
    }
    query += "&sig=";
    query += md5Hex(signedText(m_params));
    return "http://" + host + "/" + getPath() + "?" + query;
}

std::string ApiPortal::getUrl() {
    // A configuration without the host leaves the built-in one in use.
    return buildUrl(domain.empty() ? std::string(ModuleSettings::kPortalServicesHost) : domain);
}

// Compares whole names, case included, so a new secret parameter has to be listed here or
// maskedUrl() writes its value out.
bool ApiPortal::isSecretKey(const std::string& key) {
    // Session and signing values, and every secret or code the player types.
    static const char* const kSecret[] = {"sk",      "sig",      "k",       "password", "curPass",
                                          "newPass", "pin",      "seri",    "serial",   "token",
                                          "gcm",     "iapToken", "iapSign", "gcode"};
    for (const char* secret : kSecret) {
        if (key == secret) return true;
    }
    return false;
}

// Copies the query pair by pair: ?&sk=abc&os=1 becomes ?&sk=***&os=1. The empty pair before the
// first & and pairs without = go through the same loop unmasked.
std::string ApiPortal::maskedUrl(const std::string& url) {
    const size_t q = url.find('?');
    if (q == std::string::npos) return eng::logEscape(url);
    std::string out = url.substr(0, q + 1);
    size_t pos = q + 1;
    while (pos <= url.size()) {
        size_t end = url.find('&', pos);
        if (end == std::string::npos) end = url.size();
        const std::string pair = url.substr(pos, end - pos);
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        if (eq != std::string::npos && isSecretKey(key)) {
            out += key + "=***";
        } else {
            out += pair;
        }
        if (end < url.size()) out += '&';
        pos = end + 1;
    }
    return eng::logEscape(out);
}

void ApiPortal::sendRequest(eng::Ref* target, eng::SEL_HttpResponse selector) {
    const std::string url = getUrl();
    ENG_LOGI("ApiPortal: sendRequest: %s", maskedUrl(url).c_str());
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setResponseCallback(target, selector);
    request->setTag(getMethodName());
    eng::HttpClient::getInstance()->send(request);
}

void ApiPortal::updateGold(int64_t gold) {
    UserVO::setGold(gold);
    ScreenPort::get()->goldChanged();
}

void ApiPortal::showMessage(const std::string& text) {
    ScreenPort::get()->showMessageDialog(text);
}

void ApiPortal::showMessageKey(const char* key) {
    ScreenPort::get()->showMessageDialog(ConfigLoader::getInstance()->CFS(key));
}

void ApiPortal::sendRequestNotificationToken(const std::string& token) {
    if (token.empty()) return;
    eng::RefPtr<ApiAuthen> api;
    api.reset(new ApiAuthen());
    api->release();
    api->setPath(kPathAccount);
    api->setMethodName("update_gcm");
    api->putParams("gcm", token);
    // The request keeps the object alive until its answer.
    api->sendRequest(api.get(), httpresponse_selector(ApiPortal::onResponseNotificationToken));
}

void ApiPortal::updateToken() {
    if (UserVO::isSendNotiTokenCompleted()) return;
    const std::string token = UserVO::getNotificationToken();
    if (!token.empty()) sendRequestNotificationToken(token);
}

void ApiPortal::onResponseNotificationToken(eng::HttpClient*, eng::HttpResponse* response) {
    ApiPortalAnswer answer;
    // read() has to be tested first: ec starts at 0, so a failed read would otherwise pass for a
    // delivered token. A failure stores false.
    UserVO::setNotiTokenIsSended(answer.read(response, "ApiPortal: update_gcm") && answer.ec == 0);
}

void ApiPortal::giftCode(const std::string& code) {
    ScreenPort::get()->startWaitingScreen(ScreenPort::kPortalTimeOut);
    setPath(kPathEvents);
    setMethodName("use_giftcode");
    putParams("gcode", code);
    sendRequest(this, httpresponse_selector(ApiPortal::onGiftCodeResponse));
}

void ApiPortal::onGiftCodeResponse(eng::HttpClient*, eng::HttpResponse* response) {
    // Ends the cover that giftCode() raised, before the read, so a failed request does not leave
    // it up.
    ScreenPort::get()->stopWaitingScreen();
    ApiPortalAnswer answer;
    if (!answer.read(response, "ApiPortal: use_giftcode")) {
        // A money action the player started: its failure is shown as the others are.
        showMessageKey("c_m1015");
        return;
    }
    if (answer.ec == 0) {
        showMessage(answer.msg);
        int64_t gold = 0;
        // The new balance comes under cgold here, not under g as in the payment answers; without
        // it the stored gold stays as it is.
        if (answer.daNumber("cgold", gold)) {
            updateGold(gold);
        } else {
            ENG_LOGW("ApiPortal: use_giftcode: answer without a gold value");
        }
    } else if (answer.ec == -7) {
        showMessageKey("c_m1012");
    } else {
        showMessage(answer.msg);
    }
}
