/*
 * Fills a player record, either field by field from a packet or from the shared join record.
 */
#include "games/chan/st_PlayerChan.h"

#include "com/security/network/MessageBuffer.h"
#include "games/table/st_PlayerFull.h"

bool st_PlayerChan::read(MessageBuffer& b, bool full) {
    // The reads must stay in wire order, as each one starts where the last ended.
    firstText = b.getString();
    userId = b.getInt();
    displayName = b.getString();
    money = b.getLong();
    secondAmount = b.getLong();
    field6 = b.getInt();
    field7 = b.getInt();
    if (full) {
        field8 = b.getInt();
        lastText = b.getString();
    }
    // Failure is checked once, at the end, so after false the fields may be partly filled.
    return !b.failed();
}

st_PlayerChan st_PlayerChan::fromShared(const st_PlayerFull& p) {
    st_PlayerChan c;
    c.firstText = p.avatarUrl;
    c.userId = p.userId;
    c.displayName = p.displayName;
    c.money = p.gold;
    c.secondAmount = p.totalGold;
    c.field6 = p.serverValueA;
    c.field7 = p.serverValueB;
    c.field8 = p.avatarId;
    c.lastText = p.serverString;
    return c;
}
