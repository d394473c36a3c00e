#pragma once

// The screen that owns a LoginLogic (the header bar, the stand-alone login panel), told how a
// login went.
class LoginDelegate {
public:
    virtual ~LoginDelegate() = default;

    virtual void onLoginSuccess(int userId) = 0;
    virtual void onTokenLoginSuccess(int userId) = 0;
    // No stored token, or the portal refused the login.
    virtual void onTokenLoginFailed() = 0;
    virtual void onFaceboolLogin() = 0;
    // No usable answer from the portal.
    virtual void onNetworkProblem() = 0;
    // Empties the login form after a successful login.
    virtual void clearData() = 0;
};
