/*
 * Declares a packet with its own copy of the text, so the caller's string need not outlive the
 * constructor.
 */
#pragma once

#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8400: one lobby chat line.
class CmdSendChatAll : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kLobbyChat;
    explicit CmdSendChatAll(const std::string& text);
    void putData();

    std::string text;
};
