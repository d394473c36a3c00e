/*
 * Declares a packet whose code is a copy made at construction; it is neither trimmed nor checked
 * for being empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 8889: a gift code, as typed.
class CmdSendGiftCode : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kGiftCode;
    explicit CmdSendGiftCode(const std::string& c);
    void putData();

    std::string code;
};
