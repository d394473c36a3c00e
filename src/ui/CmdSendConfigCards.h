#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 9000: the card layout of the next deal: short count, then the ids as ints. The Mau Binh and
// Ba Cay senders carry the same body.
class CmdSendConfigCards : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kCheatConfigCards;
    CmdSendConfigCards();
    explicit CmdSendConfigCards(std::vector<int> ids);

    // The built-in list n (0 to 15); any other n gives an empty list.
    void setCards(int n);
    static std::vector<int> builtInList(int n);
    void putData();

    std::vector<int> cards;
};

using MBCmdSCheatConfigCard = CmdSendConfigCards;
using BaCaySendConfigCard = CmdSendConfigCards;
