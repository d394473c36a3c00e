/*
 * The bet goes out as one long, so it must be set before putData.
 */
#include "games/bacay/BaCayCmdSBet.h"

#include "games/bacay/BaCayCommandIds.h"

BaCayCmdSBet::BaCayCmdSBet() : CPacket(100) {
    commandId = BaCayCommandIds::kPlayerBet;
    controllerId = 1;
}

void BaCayCmdSBet::putData() {
    buffer.putLong(bet);
    pack();
}
