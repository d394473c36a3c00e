/*
 * Writes vendor, PIN and serial in that order. Both texts are plain strings, so swapping them
 * would still compile.
 */
#include "com/security/network/CmdSendRequestPayCard.h"

CmdSendRequestPayCard::CmdSendRequestPayCard(int32_t v, const std::string& p, const std::string& s)
    : CPacket(1000), vendor(v), pin(p), serial(s) {
    commandId = kCommand;
    controllerId = 1;
}

void CmdSendRequestPayCard::putData() {
    buffer.putInt(vendor);
    buffer.putString(pin);
    buffer.putString(serial);
}
