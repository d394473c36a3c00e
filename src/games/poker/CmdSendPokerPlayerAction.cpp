/*
 * Builds the player's action: tag as a short, money as an int, both set before putData packs.
 */
#include "games/poker/CmdSendPokerPlayerAction.h"

#include "games/poker/PokerCommandIds.h"

CmdSendPokerPlayerAction::CmdSendPokerPlayerAction() : CPacket(1000) {
    commandId = PokerCommandIds::kPlayerAction;
    controllerId = 1;
}

void CmdSendPokerPlayerAction::putData() {
    buffer.putShort(actionTag);
    buffer.putInt(money);
    pack();
}
