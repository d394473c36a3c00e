#pragma once

#include <vector>

#include "com/security/network/CPacket.h"

// 3021 sent: the cards the player plays, in the order chosen.
class CmdSendPlayCard : public CPacket {
public:
    CmdSendPlayCard();

    void addCard(int id) { m_ids.push_back(id); }
    const std::vector<int>& getCards() const { return m_ids; }
    // The count as a byte and again as a short, then one byte per card.
    void putData();

private:
    std::vector<int> m_ids;
};
