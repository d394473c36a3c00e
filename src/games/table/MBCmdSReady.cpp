/*
 * Builds the outgoing ready packet; cardIds must be filled before putData, which writes them and
 * packs.
 */
#include "games/table/MBCmdSReady.h"

#include "games/table/TableCommandIds.h"

MBCmdSReady::MBCmdSReady() : CPacket(64) {
    commandId = TableCommandIds::kReady;
    controllerId = 1;
}

void MBCmdSReady::putData() {
    buffer.putByte(mark);
    buffer.putShort(static_cast<int>(cardIds.size()));
    for (int id : cardIds) buffer.putByte(id);
    pack();
}
