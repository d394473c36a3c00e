#pragma once

#include <string>

#include "com/security/network/CPacket.h"

// 1: login with the session token.
class CmdSendLogin : public CPacket {
public:
    static constexpr int kCommand = 1;
    explicit CmdSendLogin(const std::string& token);
    void putData();

    std::string token;
};
