/*
 * Declares a packet that copies the token at construction, so the caller's string may change
 * before putData runs.
 */
#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 1: login with the session token.
class CmdSendLogin : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kLogin;
    explicit CmdSendLogin(const std::string& token);
    void putData();

    std::string token;
};
