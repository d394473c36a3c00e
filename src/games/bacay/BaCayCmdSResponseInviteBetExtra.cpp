/*
 * The answer goes first as 1 or 0, and the chair follows as an int, not the invitation's byte.
 */
#include "games/bacay/BaCayCmdSResponseInviteBetExtra.h"

#include "games/bacay/BaCayCommandIds.h"

BaCayCmdSResponseInviteBetExtra::BaCayCmdSResponseInviteBetExtra() : CPacket(100) {
    commandId = BaCayCommandIds::kResponseBetExtra;
    controllerId = 1;
}

void BaCayCmdSResponseInviteBetExtra::putData() {
    buffer.putByte(accept ? 1 : 0);
    buffer.putInt(chair);
    pack();
}
