/*
 * The level goes out as an int and the chair as a byte, in that order, before packing.
 */
#include "games/bacay/BaCayCmdSInviteBetExtra.h"

#include "games/bacay/BaCayCommandIds.h"

BaCayCmdSInviteBetExtra::BaCayCmdSInviteBetExtra() : CPacket(100) {
    commandId = BaCayCommandIds::kInviteBetExtra;
    controllerId = 1;
}

void BaCayCmdSInviteBetExtra::putData() {
    buffer.putInt(level);
    buffer.putByte(chair);
    pack();
}
