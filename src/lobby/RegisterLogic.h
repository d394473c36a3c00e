#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng
class RegisterLogicDelegate;

// Creates an account at the portal after checking the form, and logs the new account in: the
// answer fills UserVO and stores the session token, user name and avatar. GL thread only.
class RegisterLogic : public eng::Ref {
public:
    // The characters a user name may contain.
    static const std::string acceptedChar;

    // Autoreleased.
    static RegisterLogic* create();

    // Not owned; the owner clears it before it goes.
    void setDelegate(RegisterLogicDelegate* delegate) { m_delegate = delegate; }
    RegisterLogicDelegate* getDelegate() const { return m_delegate; }

    // Checks in order: user name of at least 2 bytes ("c_m26"), a password ("c_m28"), the same
    // password again ("c_m29"), only accepted characters ("c_m27"); the first failure is shown and
    // reported as onRegisterResponse(false, ""). Then the request behind the 32 s waiting cover.
    void sendRegister(const std::string& user, const std::string& password, const std::string& again);

    void onRegisterResponse(eng::HttpClient* client, eng::HttpResponse* response);

    // The message key of the first check the form fails, or null when it passes.
    static const char* checkForm(const std::string& user, const std::string& password,
                                 const std::string& again);

private:
    void refuse(const std::string& text);

    RegisterLogicDelegate* m_delegate = nullptr;
};
