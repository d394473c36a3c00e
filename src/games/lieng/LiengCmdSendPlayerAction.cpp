/*
 * Builds the outgoing action: the constructor sets the ids, and putData writes type, then value,
 * and packs last.
 */
#include "games/lieng/LiengCmdSendPlayerAction.h"

#include "games/lieng/LiengCommandIds.h"

LiengCmdSendPlayerAction::LiengCmdSendPlayerAction(int32_t t, int32_t v) : CPacket(1000), type(t), value(v) {
    commandId = LiengCommandIds::kPlayerAction;
    controllerId = 1;
}

void LiengCmdSendPlayerAction::putData() {
    buffer.putInt(type);
    buffer.putInt(value);
    pack();
}
