/*
 * Reads the room's settings in body order, with the side-bet levels last.
 */
#include "games/bacay/BaCayReceiveRoomInfo.h"

#include "games/bacay/BaCayPacketReads.h"

bool BaCayReceiveRoomInfo::readData() {
    parseHeader();
    // The maximum comes before the minimum.
    info.maximumBet = buffer.getInt();
    info.minimumBet = buffer.getInt();
    info.betCap = buffer.getInt();
    info.chickenStake = buffer.getInt();
    info.bankerChair = buffer.getByte();
    info.taxPercent = buffer.getByte();
    // The signed cast turns a byte of 255 into -1; BaCayMoneyRule::betLevels sets no gold cap for
    // a divisor of 0 or below.
    info.goldDivisor = static_cast<int8_t>(buffer.getByte());
    info.spare = buffer.getByte();
    if (!bacayread::readLevels(buffer, info.sideBetLevels)) return false;
    return !readFailed();
}
