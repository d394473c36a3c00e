/*
 * Sends three ints in fixed order; extra keeps its default, since the constructor does not take
 * it.
 */
#include "com/security/network/CmdSendChangeAward.h"

CmdSendChangeAward::CmdSendChangeAward(int32_t v, int32_t a) : CPacket(1000), vendor(v), award(a) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendChangeAward::putData() {
    buffer.putInt(vendor);
    buffer.putInt(award);
    buffer.putInt(extra);
}
