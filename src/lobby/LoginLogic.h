#pragma once

#include <rapidjson/document.h>

#include <string>

#include "engine/base/Ref.h"
#include "platform/PlatformDelegate.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng
class LoginDelegate;

// Opens a session at the portal: by user name and password, by the stored session token, or by
// a social-network login. Each successful answer fills UserVO and the portal value objects and
// stores the session token, user name and avatar. Owned by a screen, which it reports to through
// its LoginDelegate. GL thread only.
class LoginLogic : public eng::Ref, public PlatformDelegate {
public:
    static constexpr int kCallbackId = 2;

    // Registers with the social-login registry; autoreleased.
    static LoginLogic* create();
    LoginLogic();
    ~LoginLogic() override;

    // Not owned; the owner clears it before it goes.
    void setDelegate(LoginDelegate* delegate) { m_delegate = delegate; }
    LoginDelegate* getDelegate() const { return m_delegate; }

    // The password login behind the 32 s waiting cover; "c_m23" when a field is empty.
    void login(const std::string& user, const std::string& password);
    // The token login when a session token is stored; otherwise onTokenLoginFailed() at once.
    void tokenLogin();
    // Starts a social login whose answer this logic takes.
    void onFacebookLogin(const std::string& text = std::string());
    // The social-login helper's answer: {"status": "OPENED", "token": ...} sends the social login.
    void platformCallBack(std::string text) override;
    bool isSocialLoginPending() const { return m_socialLoginPending; }
    // Takes no more social-login answers: the owning screen goes while a request may still keep
    // this logic alive. Safe to call more than once.
    void stopListening();

    void onLoginResponse(eng::HttpClient* client, eng::HttpResponse* response);
    void onFacebookLoginResponse(eng::HttpClient* client, eng::HttpResponse* response);

    // What every account answer (login, social login, registration) sets from "da": the player's
    // values of "user_info", the stored name and avatar. `readAvatarUrl` and `readType` pick the
    // members the answer's kind reads.
    static void takeUserInfo(const rapidjson::Value& da, bool readAvatarUrl, bool readType);
    static void storeUserNameAndAvatar();
    // "session"."user_id" into UserVO::userId and "session"."token" as the stored session token.
    static void takeSession(const rapidjson::Value& da);
    // "conf" of "da" (a JSON text) into PaymentVO.
    static void takePaymentConfig(const rapidjson::Value& da);

private:
    void failRequest();

    LoginDelegate* m_delegate = nullptr;
    bool m_socialLoginPending = false;
};
