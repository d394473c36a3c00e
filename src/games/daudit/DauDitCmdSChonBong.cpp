/*
 * Prepares the outgoing choice; set the option before putData, which writes and packs it.
 */
#include "games/daudit/DauDitCmdSChonBong.h"

#include "games/daudit/DauDitCommandIds.h"

DauDitCmdSChonBong::DauDitCmdSChonBong() : CPacket(100) {
    commandId = DauDitCommandIds::kChonBong;
    controllerId = 1;
}

void DauDitCmdSChonBong::putData() {
    buffer.putShort(option);
    pack();
}
