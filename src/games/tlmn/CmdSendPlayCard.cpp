/*
 * Collects card ids until putData writes them out and packs the packet, so addCard has to come
 * first.
 */
#include "games/tlmn/CmdSendPlayCard.h"

#include "games/tlmn/TLMNCommandIds.h"

CmdSendPlayCard::CmdSendPlayCard() : CPacket(32) {
    commandId = TLMNCommandIds::kPlayCard;
}

void CmdSendPlayCard::putData() {
    const int n = static_cast<int>(m_ids.size());
    buffer.putByte(n);
    buffer.putShort(n);
    for (int id : m_ids) buffer.putByte(id);
    pack();
}
