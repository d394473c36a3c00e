#include "games/tlmn/TLMNCmdRSuddenWin.h"

#include "games/table/RoomPacketReads.h"

bool TLMNCmdRSuddenWin::readData() {
    parseHeader();
    chair = buffer.getInt();
    kind = buffer.getByte();
    return !readFailed();
}
