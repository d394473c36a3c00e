/*
 * Reads a full record into a blank one, stepping over unused bytes before and after it.
 */
#include "games/chan/CmdReceiveChanNewViewTakeChair.h"

bool CmdReceiveChanNewViewTakeChair::readData() {
    parseHeader();
    chair = buffer.getByte();
    buffer.getByte();
    buffer.getByte();
    record = st_PlayerChan();
    record.read(buffer, true);
    buffer.getByte();
    return !readFailed();
}
