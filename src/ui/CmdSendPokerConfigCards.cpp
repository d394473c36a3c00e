/*
 * Holds a flag and card ids; putData writes flag, count and ids in that order and leaves packing
 * to the caller.
 */
#include "ui/CmdSendPokerConfigCards.h"

#include "engine/base/Log.h"

CmdSendPokerConfigCards::CmdSendPokerConfigCards(int f, std::vector<int> ids)
    : CPacket(1000), flag(f), cards(std::move(ids)) {
    commandId = kCommand;
}

void CmdSendPokerConfigCards::putData() {
    buffer.putShort(flag);
    buffer.putShort(static_cast<int>(cards.size()));
    for (int id : cards) {
        ENG_LOGD("CardId %d", id);
        buffer.putInt(id);
    }
}
