#pragma once

// The screen that opened a RegisterDialog, told once the new account is logged in.
class RegisterDialogDelegate {
public:
    virtual ~RegisterDialogDelegate() = default;

    virtual void onRegisterSucess() = 0;
};
