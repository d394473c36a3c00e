/*
 * Reads a chair and a counted list of one-byte card ids, dropping the short between count and
 * list.
 */
#include "games/tlmn/TLMNCmdREndCard.h"

#include "com/security/network/CmdReadHelpers.h"

bool TLMNCmdREndCard::readData() {
    parseHeader();
    chair = buffer.getInt();
    const int32_t count = buffer.getInt();
    buffer.getShort();
    // A refused count returns before ids is cleared or filled.
    if (readFailed() || count < 0 || count > kMaxCards || !cmdread::countFits(buffer, count, 1)) return false;
    ids.clear();
    for (int32_t i = 0; i < count; ++i) ids.push_back(buffer.getByte());
    return !readFailed();
}
