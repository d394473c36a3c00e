#pragma once

// The lobby, told by the header bar how a login went.
class LoginDialogDelegate {
public:
    virtual ~LoginDialogDelegate() = default;

    virtual void onLoginSuccess() = 0;
    virtual void onTokenLoginFailed() = 0;
    // No usable answer from the portal.
    virtual void onNetworkProblem() = 0;
    virtual void onRegisterClicked() = 0;
};
