#pragma once

#include <string>

// The screen that owns a RegisterLogic, told how a registration went.
class RegisterLogicDelegate {
public:
    virtual ~RegisterLogicDelegate() = default;

    // ok: the account exists and `token` is its session token; otherwise token is "".
    virtual void onRegisterResponse(bool ok, std::string token) = 0;
};
