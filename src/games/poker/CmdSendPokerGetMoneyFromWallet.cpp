/*
 * Builds the buy-more request: the constructor sets the command, and putData writes the fields,
 * which must be filled in beforehand.
 */
#include "games/poker/CmdSendPokerGetMoneyFromWallet.h"

#include "games/poker/PokerCommandIds.h"

CmdSendPokerGetMoneyFromWallet::CmdSendPokerGetMoneyFromWallet() : CPacket(1000) {
    commandId = PokerCommandIds::kGetMoneyFromWallet;
    controllerId = 1;
}

void CmdSendPokerGetMoneyFromWallet::putData() {
    buffer.putInt(amount);
    buffer.putByte(autoTopUp ? 1 : 0);
    buffer.putShort(chair);
    pack();
}
