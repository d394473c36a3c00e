#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// A signed GET request of the portal: parameters sorted by key, the query signed with MD5 over
// every key=value pair including the application key "k", which is never sent. Subclasses pick
// the host; the calls set a service path and a method name.
//
// Request objects are reference counted; a request in flight keeps its target alive until the
// answer has been handled.
class ApiPortal : public eng::Ref {
public:
    // Host of the portal services ("md"); the built-in setting until the remote configuration
    // replaces it.
    static std::string domain;
    // URL format of the notice-text list ("apid"), one %s for the session token.
    static std::string domainApi;

    // Service paths.
    static constexpr const char* kPathAccount = "uKjMHMbKzl";
    static constexpr const char* kPathEvents = "uFsLrOzldo";
    static constexpr const char* kPathMail = "DHryPimd5D";
    static constexpr const char* kPathAwards = "nngtqi4maV";
    static constexpr const char* kPathPayment = "htgaJizucX";

    // Empty parameters, method name and path, then the standard parameters of this moment.
    ApiPortal();
    ~ApiPortal() override;

    // An existing key keeps its value.
    void putParams(const std::string& key, const std::string& value);
    void setPath(const std::string& path) { m_path = path; }
    void setMethodName(const std::string& name) { m_methodName = name; }
    const std::map<std::string, std::string>& getParams() const { return m_params; }

    // The signed URL: "http://host/path?&key=value...&sig=md5".
    virtual std::string getUrl();
    virtual std::string getMethodName() { return m_methodName; }
    virtual std::string getPath() { return m_path; }

    // Sends the signed GET (tag: the method name); the answer comes to target->selector on the
    // main thread.
    void sendRequest(eng::Ref* target, eng::SEL_HttpResponse selector);

    // Delivers the push-notification token (method "update_gcm"); "" sends nothing.
    static void sendRequestNotificationToken(const std::string& token);
    // Sends the stored push token when it has not been delivered yet.
    static void updateToken();
    // Redeems a gift code over the portal ("use_giftcode"), behind the 32 s waiting cover.
    void giftCode(const std::string& code);

    void onResponseNotificationToken(eng::HttpClient* client, eng::HttpResponse* response);
    void onGiftCodeResponse(eng::HttpClient* client, eng::HttpResponse* response);

    // The text signed for these parameters (all pairs, "k" included, values unescaped).
    static std::string signedText(const std::map<std::string, std::string>& params);
    // 32 lower-case hex digits of the MD5 digest.
    static std::string md5Hex(const std::string& text);
    // The URL with the values of secret query keys (session token, passwords, card data, tokens,
    // signature) written as "***", for log lines.
    static std::string maskedUrl(const std::string& url);
    // Query keys whose values never reach a log line.
    static bool isSecretKey(const std::string& key);
    // The call id of a wall time in microseconds: wrapped to 32 bits, then its absolute value.
    static int64_t callIdFor(int64_t wallMicros);

protected:
    void initHeaderParams();
    // The signed URL on a given host.
    std::string buildUrl(const std::string& host);

    // After a gold-changing answer: the balance, then every header bar.
    static void updateGold(int64_t gold);
    static void showMessage(const std::string& text);
    static void showMessageKey(const char* key);

private:
    std::map<std::string, std::string> m_params;
    std::string m_methodName;
    std::string m_path;
};
