/*
 * Decodes the 3309 body field by field in wire order into info, then fills road from the result
 * codes at its end.
 */
#include "games/xocdia/XocDiaReceiveRoomInfo.h"

#include <cstring>

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

namespace {

// The ratios travel as the bits of big-endian single floats.
float floatBits(int32_t word) {
    float f = 0;
    static_assert(sizeof f == sizeof word, "32-bit float");
    // Copies the bits unchanged, where a cast would convert the value: the word 0x40000000 becomes
    // 2.0.
    std::memcpy(&f, &word, sizeof f);
    return f;
}

// Sign-extends the byte, so 0xFF gives -1 and 0x7F stays 127.
int signedByte(MessageBuffer& b) {
    return static_cast<int8_t>(b.getByte());
}

}  // namespace

bool XocDiaReceiveRoomInfo::readData() {
    parseHeader();
    info = st_XocDiaRoomInfo();
    info.hasBanker = buffer.getBool();
    // The chair byte is read only when the flag is set; reading it regardless would shift each
    // later field by a byte.
    info.bankerChair = info.hasBanker ? signedByte(buffer) : -1;
    info.spareByte = buffer.getByte();
    info.bankerGold = buffer.getInt();
    info.secondNumber = buffer.getInt();
    info.thirdNumber = buffer.getInt();
    info.ratioBig = floatBits(buffer.getInt());
    info.ratio014 = floatBits(buffer.getInt());
    info.ratio23 = floatBits(buffer.getInt());
    if (!tableread::readShortList(buffer, 4, info.chips, tableread::readIntItem)) return false;
    std::vector<int> codes;
    if (!tableread::readByteCountList(buffer, 1, codes, tableread::readByteItem)) return false;
    road.clear();
    // Codes outside 0 to kResults - 1 are dropped, so road can be shorter than the list sent.
    for (int code : codes)
        if (code >= 0 && code < XocDiaTable::kResults) road.push_back(code);
    return !readFailed();
}
