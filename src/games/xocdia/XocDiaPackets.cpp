/*
 * Decodes the table's received packets into plain fields for the controller and view. Each
 * readData starts with parseHeader and then takes the fields in wire order, so a read added, left
 * out or moved shifts everything after it. Lists go through the tableread helpers, which get the
 * byte size of one item and a function that reads it. The fields are filled as they are read, so
 * after a false result they may hold a partly read packet and must not be used.
 */
#include "games/xocdia/XocDiaPackets.h"

#include <cstring>

#include "games/table/TableListReads.h"
#include "games/xocdia/XocDiaCommandIds.h"

namespace {

// The ratios travel as the bits of big-endian single floats.
float floatBits(int32_t word) {
    float f = 0;
    static_assert(sizeof f == sizeof word, "32-bit float");
    // Copying the bits keeps the pattern as it is, where a cast would convert the number: the word
    // 0x3F800000 becomes 1.0.
    std::memcpy(&f, &word, sizeof f);
    return f;
}

int signedByte(MessageBuffer& b) {
    // Byte 255 becomes -1 and 8 stays 8, so a banker chair sent as one byte can also say that
    // there is none.
    return static_cast<int8_t>(b.getByte());
}

}  // namespace

bool XocDiaCmdRUserExitRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    return !readFailed();
}

bool XocDiaCmdRKickFromRoom::readData() {
    parseHeader();
    chair = buffer.getByte();
    reason = buffer.getByte();
    return !readFailed();
}

bool XocDiaCmdRUpdateAutoStart::readData() {
    parseHeader();
    flag = buffer.getBool();
    seconds = buffer.getInt();
    return !readFailed();
}

bool XocDiaReceiveGameStart::readData() {
    parseHeader();
    hasBanker = buffer.getBool();
    // Without a banker these four bytes are not sent; reading them anyway would take the next
    // field as the chair.
    bankerChair = hasBanker ? buffer.getInt() : -1;
    unused = buffer.getInt();
    seconds = buffer.getInt();
    if (!tableread::readShortList(buffer, 1, playing, tableread::readBoolItem)) return false;
    // Cut only after the whole list has been read, so that the buffer stands behind it whatever
    // its length.
    tableread::keepFirst(playing, XocDiaTable::kChairs);
    return !readFailed();
}

bool XocDiaCmdRRequestViewInfo::readData() {
    parseHeader();
    ok = buffer.getByte();
    // Checked before ok is used: a body too short for this byte must fail, not pass for a packet
    // that ends here.
    if (readFailed()) return false;
    // A complete packet, so this succeeds; the lists, phase and seconds keep the values they had.
    if (ok != 1) return true;
    std::vector<int> codes;
    // Codes and totals are separate lists, each with its own count, so their lengths may differ.
    if (!tableread::readShortList(buffer, 1, chairFlags, tableread::readBoolItem) ||
        !tableread::readShortList(buffer, 1, codes, tableread::readByteItem) ||
        !tableread::readShortList(buffer, 4, totals, tableread::readIntItem))
        return false;
    tableread::keepFirst(chairFlags, XocDiaTable::kChairs);
    phase = buffer.getByte();
    seconds = buffer.getInt();
    // The two lists pair up by place; a code that is no door, or one without a total, is skipped.
    std::vector<int32_t> paired;
    doors.clear();
    // Stops at the shorter list: three codes with two totals give two pairs at most.
    for (size_t i = 0; i < codes.size() && i < totals.size(); ++i) {
        if (!XocDiaTable::validDoor(codes[i])) continue;
        doors.push_back(codes[i]);
        paired.push_back(totals[i]);
    }
    // Replaced only after the loop, which still reads totals by the wire's index; from here
    // doors[i] and totals[i] belong together.
    totals = paired;
    return !readFailed();
}

bool XocDiaReceiveByte::readData() {
    parseHeader();
    value = buffer.getByte();
    return !readFailed();
}

bool XocDiaReceiveSeconds::readData() {
    parseHeader();
    seconds = buffer.getInt();
    return !readFailed();
}

bool XocDiaReceiveBet::readData() {
    parseHeader();
    chair = buffer.getByte();
    bettorTotal = buffer.getInt();
    door = buffer.getByte();
    chip = buffer.getByte();
    // Eight bytes, unlike the bettor's own total above, which has four.
    tableTotal = buffer.getLong();
    return !readFailed();
}

bool XocDiaReceiveReBet::readData() {
    parseHeader();
    chair = buffer.getByte();
    amount = buffer.getInt();
    struct Entry {
        int door = -1;
        int64_t total = 0;
    };
    std::vector<Entry> entries;
    // Each entry is a door byte and an eight-byte total, which makes the nine.
    if (!tableread::readByteCountList(buffer, 9, entries, [](MessageBuffer& b, Entry& e) {
            e.door = b.getByte();
            e.total = b.getLong();
            return true;
        }))
        return false;
    doors.clear();
    totals.clear();
    for (const Entry& e : entries) {
        // Door and total are skipped together, so the two lists stay equal in length.
        if (!XocDiaTable::validDoor(e.door)) continue;
        doors.push_back(e.door);
        totals.push_back(e.total);
    }
    return !readFailed();
}

bool XocDiaReceiveRoomInfo::readData() {
    parseHeader();
    // Starts from defaults, so a reused packet carries over no earlier settings.
    info = st_XocDiaRoomInfo();
    info.hasBanker = buffer.getBool();
    // One signed byte here, while the game start packet sends the banker chair as a four-byte
    // integer.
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
    // Codes outside 0 to kResults - 1 are left out and the rest keep their order, so the road may
    // be shorter than the count sent.
    for (int code : codes)
        if (code >= 0 && code < XocDiaTable::kResults) road.push_back(code);
    return !readFailed();
}

namespace {

// Reads one share of nine bytes, a chair byte and two integers; the banker and the bettors' list
// both use it.
bool readShare(MessageBuffer& b, st_XocDiaGameResult& r) {
    r.chair = b.getByte();
    r.stake = b.getInt();
    r.net = b.getInt();
    return true;
}

}  // namespace

bool XocDiaNotifyGameResult::readData() {
    parseHeader();
    result = buffer.getByte();
    hasBanker = buffer.getBool();
    banker = st_XocDiaGameResult();
    // The banker's share stands before the list and outside its count.
    if (hasBanker) readShare(buffer, banker);
    return tableread::readByteCountList(buffer, 9, bettors, readShare) && !readFailed();
}

bool XocDiaReceiveTraLaiTienTaiCua::readData() {
    parseHeader();
    door = buffer.getByte();
    total = buffer.getInt();
    // Five bytes an entry: the chair byte and a four-byte amount.
    return tableread::readByteCountList(buffer, 5, refunds,
                                        [](MessageBuffer& b, st_XocDiaBetInfo& e) {
                                            e.chair = b.getByte();
                                            e.amount = b.getInt();
                                            return true;
                                        }) &&
           !readFailed();
}

bool XocDiaReceiveUpdatePlayerData::readData() {
    parseHeader();
    chair = buffer.getByte();
    gold = buffer.getLong();
    return !readFailed();
}

bool XocDiaCmdRInfoTableReconnect::readData() {
    parseHeader();
    // Both lists come before the single fields, so if either fails nothing after it can be found.
    if (!tableread::readShortList(buffer, 1, statuses, tableread::readByteItem) ||
        !tableread::readPlayers(buffer, players))
        return false;
    tableread::keepFirst(statuses, XocDiaTable::kChairs);
    tableread::keepFirst(players, XocDiaTable::kChairs);
    spare = buffer.getByte();
    roomBet = buffer.getLong();
    tableNumber = buffer.getInt();
    phase = buffer.getByte();
    stored1 = buffer.getByte();
    stored2 = buffer.getByte();
    stored3 = buffer.getByte();
    myChair = buffer.getByte();
    // Read as signed, unlike myChair just before it, so 255 arrives as -1.
    bankerChair = signedByte(buffer);
    step = buffer.getByte();
    seconds = buffer.getInt();
    std::vector<st_XocDiaDoorBet> read;
    // Nine bytes again, but here a door byte and two four-byte amounts, the player's own first.
    if (!tableread::readByteCountList(buffer, 9, read, [](MessageBuffer& b, st_XocDiaDoorBet& d) {
            d.door = b.getByte();
            d.own = b.getInt();
            d.total = b.getInt();
            return true;
        }))
        return false;
    // Emptied first because the loop appends; a second read would otherwise add to the old doors.
    doorBets.clear();
    for (const st_XocDiaDoorBet& d : read)
        if (XocDiaTable::validDoor(d.door)) doorBets.push_back(d);
    return !readFailed();
}
