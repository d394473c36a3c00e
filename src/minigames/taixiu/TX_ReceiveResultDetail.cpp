/*
 * Reads one result row, for this packet and for the history list, in fixed wire order. The
 * packet's own readData then adds the gold and the two totals that follow the row.
 */
#include "minigames/taixiu/TX_ReceiveResultDetail.h"

#include "com/security/network/CmdReadHelpers.h"

bool readResultDetail(MessageBuffer& buffer, st_TX_ResultDetail& out) {
    out.gameNumber = buffer.getInt();
    out.dateText = buffer.getString();
    out.timeText = buffer.getString();
    // Checks the texts before going on to the dice, whose count comes next.
    if (buffer.failed() || !cmdread::readByteList(buffer, out.dice)) return false;
    out.side = static_cast<int8_t>(buffer.getByte());
    out.bet = buffer.getInt();
    out.refund = buffer.getInt();
    out.win = buffer.getInt();
    return !buffer.failed();
}

bool TX_ReceiveResultDetail::readData() {
    parseHeader();
    if (readFailed() || !readResultDetail(buffer, detail)) return false;
    gold = buffer.getLong();
    taiTotal = buffer.getLong();
    xiuTotal = buffer.getLong();
    return !readFailed();
}
