/*
 * The constructor sets the command id and keeps the values; putData writes level, amount and flag
 * in that fixed order.
 */
#include "lobby/CmdSendJoinPokerBet.h"

#include <limits>

#include "com/security/network/CommandIds.h"

CmdSendJoinPokerBet::CmdSendJoinPokerBet(int index, int64_t gold, bool topUp)
    : CPacket(32), betIndex(index), amount(gold), autoTopUp(topUp) {
    commandId = static_cast<int16_t>(CommandIds::kJoinPokerByBet);
}

void CmdSendJoinPokerBet::putData() {
    // For example, 3000000000 exceeds 2147483647, so 0 is written instead of a wrapped negative
    // number.
    const bool fits =
        amount >= std::numeric_limits<int32_t>::min() && amount <= std::numeric_limits<int32_t>::max();
    buffer.putByte(betIndex);
    buffer.putInt(fits ? static_cast<int32_t>(amount) : 0);
    buffer.putByte(autoTopUp ? 1 : 0);
}
