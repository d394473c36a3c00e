/*
 * Writes three longs, money, 0 and level; the caller must pack afterwards.
 */
#include "ui/CmdSendCheatMoney.h"

CmdSendCheatMoney::CmdSendCheatMoney(int64_t m, int64_t l) : CPacket(1000), money(m), level(l) {
    commandId = kCommand;
}

void CmdSendCheatMoney::putData() {
    buffer.putLong(money);
    buffer.putLong(0);
    buffer.putLong(level);
}
