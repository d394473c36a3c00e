#pragma once

#include <cstdint>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"

// 3033: the Poker cards: short flag (1 the player's, 0 the table's), short count, the ids as ints.
class CmdSendPokerConfigCards : public CPacket {
public:
    static constexpr int kCommand = CommandIds::kPokerConfigCards;
    CmdSendPokerConfigCards(int flag, std::vector<int> ids);
    void putData();

    int flag = 0;
    std::vector<int> cards;
};
