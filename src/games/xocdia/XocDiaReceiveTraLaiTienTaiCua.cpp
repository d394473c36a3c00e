/*
 * Decodes a door, a total and then the list of chair-and-amount refunds, in that order.
 */
#include "games/xocdia/XocDiaReceiveTraLaiTienTaiCua.h"

#include "games/table/TableListReads.h"

bool XocDiaReceiveTraLaiTienTaiCua::readData() {
    parseHeader();
    door = buffer.getByte();
    total = buffer.getInt();
    // The 5 is the size of one entry, a chair byte plus a four-byte amount, and must change with
    // the reads below.
    return tableread::readByteCountList(buffer, 5, refunds,
                                        [](MessageBuffer& b, st_XocDiaBetInfo& e) {
                                            e.chair = b.getByte();
                                            e.amount = b.getInt();
                                            return true;
                                        }) &&
           !readFailed();
}
