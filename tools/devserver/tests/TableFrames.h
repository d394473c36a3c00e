/*
 * Turns server frames into plain structs that tests can compare field by field. A test passes a
 * frame to received(), then hands the packet to the reader for that command, which consumes the
 * packet's message buffer from front to back. The readers share that buffer's position, so a
 * packet can be read once, and fields a test does not need must still be read to reach the ones
 * behind them. playBody() works the other way and builds a client body for a room to parse.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "RoomPackets.h"
#include "Scenario.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/PacketFactory.h"

// Server frames read back the way the client reads them: the frame through the client's packet
// factory, the payload with its message buffer.
namespace tablefixture {

// The received packet of a room frame, its header read.
inline std::unique_ptr<CPacket> received(const devserver::RoomFrame& f) {
    const std::vector<char> bytes = devserver::serverFrame(f.command, f.error, f.payload);
    // The result is null when the factory yields no packet, so a caller that may meet a bad frame
    // checks it before reading.
    auto p = PacketFactory::analyzeData(bytes.data(), bytes.size());
    if (p) p->parseHeader();
    return p;
}

inline std::vector<int> idBytes(MessageBuffer& b) {
    std::vector<int> ids;
    const int n = b.getShort();
    // A zero or negative count gives an empty list. The failed() check ends the loop at the first
    // read past the payload, so a wrong count cannot spin on.
    for (int i = 0; i < n && !b.failed(); ++i) ids.push_back(b.getByte());
    return ids;
}

struct Player {
    std::string avatarUrl;
    int32_t userId = 0;
    std::string name;
    int64_t gold = 0;
    int32_t avatarId = 0;
};

inline std::vector<Player> players(MessageBuffer& b) {
    std::vector<Player> out;
    const int n = b.getShort();
    for (int i = 0; i < n && !b.failed(); ++i) {
        Player p;
        p.avatarUrl = b.getString();
        p.userId = b.getInt();
        p.name = b.getString();
        p.gold = b.getLong();
        // The unnamed reads keep the position right: a long and two ints lie between the gold and
        // the avatar id, and a string closes the record. Dropping one would shift the fields of
        // the next player.
        b.getLong();
        b.getInt();
        b.getInt();
        p.avatarId = b.getInt();
        b.getString();
        out.push_back(p);
    }
    return out;
}

inline std::vector<int> statuses(MessageBuffer& b) {
    std::vector<int> out;
    const int n = b.getShort();
    for (int i = 0; i < n && !b.failed(); ++i) out.push_back(b.getByte());
    return out;
}

struct Join {  // 3005
    // The chairs start at -1 because 0 is a real chair, so an unread field cannot pass for the
    // client's seat.
    int myChair = -1, ownerChair = -1, winLose = -1;
    int64_t bet = 0;
    int32_t tableIndex = -1, ownerUserId = 0;
    std::vector<int> statuses;
    std::vector<Player> players;
};

inline Join readJoin(CPacket& p) {
    MessageBuffer& b = p.buffer;
    Join j;
    j.myChair = b.getByte();
    b.getByte();
    b.getByte();
    b.getByte();
    j.bet = b.getLong();
    j.ownerChair = b.getByte();
    b.getInt();
    j.tableIndex = b.getInt();
    j.winLose = b.getByte();
    // The three lists carry their own counts, so they must be read in frame order: one that is
    // misread moves the owner's id behind them.
    j.statuses = statuses(b);
    j.players = players(b);
    j.ownerUserId = b.getInt();
    b.getBool();
    b.getByte();
    const int n = b.getShort();
    for (int i = 0; i < n; ++i) b.getByte();
    return j;
}

struct Restore {  // 3900
    int64_t bet = 0;
    int32_t tableIndex = -1;
    std::vector<int> statuses;
    std::vector<Player> players;
    std::vector<int> passed, cardsInHand, myCards, lastPlay;
    int turnChair = -1, turnSeconds = -1, myChair = -1, winLose = -1;
};

inline Restore readRestore(CPacket& p) {
    MessageBuffer& b = p.buffer;
    Restore r;
    r.bet = b.getLong();
    r.tableIndex = b.getInt();
    r.statuses = statuses(b);
    r.players = players(b);
    // The passed flags and the card counts have the same layout as the statuses, a short count and
    // then one byte per chair, so one reader serves the three.
    r.passed = statuses(b);
    r.cardsInHand = statuses(b);
    r.myCards = idBytes(b);
    r.lastPlay = idBytes(b);
    r.turnChair = b.getByte();
    r.turnSeconds = b.getByte();
    r.myChair = b.getByte();
    b.getByte();
    b.getByte();
    r.winLose = b.getByte();
    return r;
}

struct Play {  // 3021
    std::vector<int> ids;
    int chair = -1;
};

inline Play readPlay(CPacket& p) {
    MessageBuffer& b = p.buffer;
    b.getByte();
    b.getByte();
    Play play;
    play.ids = idBytes(b);
    // The chair arrives as an int, of which the low byte is kept: 0x00000102 would give chair 2.
    play.chair = b.getInt() & 0xFF;
    return play;
}

struct Turn {  // 3018
    int chair = -1, seconds = -1;
    bool newRound = false;
};

inline Turn readTurn(CPacket& p) {
    Turn t;
    t.chair = p.buffer.getByte();
    t.seconds = p.buffer.getByte();
    t.newRound = p.buffer.getBool();
    return t;
}

struct Chop {  // 3024
    int64_t amountA = 0, amountB = 0;
    int chairA = -1, chairB = -1;
};

inline Chop readChop(CPacket& p) {
    Chop c;
    c.amountA = p.buffer.getLong();
    // Both chairs lie between the two amounts, so the reads follow the frame and not the order of
    // the struct's fields.
    c.chairA = p.buffer.getByte();
    c.chairB = p.buffer.getByte();
    c.amountB = p.buffer.getLong();
    return c;
}

struct Results {  // 3016
    std::vector<int64_t> money;
    std::vector<int> ranks, flags;
};

inline Results readResults(CPacket& p) {
    MessageBuffer& b = p.buffer;
    Results r;
    const int n = b.getShort();
    // The three lists are indexed by chair: money[2], ranks[2] and flags[2] belong to chair 2.
    for (int i = 0; i < n && !b.failed(); ++i) r.money.push_back(b.getLong());
    r.ranks = statuses(b);
    r.flags = statuses(b);
    return r;
}

inline std::vector<int64_t> readLongs(CPacket& p) {  // 3015
    std::vector<int64_t> out;
    const int n = p.buffer.getShort();
    for (int i = 0; i < n && !p.buffer.failed(); ++i) out.push_back(p.buffer.getLong());
    return out;
}

inline std::vector<int16_t> commands(const std::vector<devserver::RoomFrame>& frames) {
    std::vector<int16_t> out;
    for (const auto& f : frames) out.push_back(f.command);
    return out;
}

// The client's 3021 body: byte n, short n, the ids.
inline std::vector<char> playBody(const std::vector<int>& ids) {
    // A full hand of 13 ids takes 1 + 2 + 13 = 16 bytes. The count goes out twice, so the single
    // card 0 becomes the bytes 1, 0, 1, 0.
    MessageBuffer b(16);
    b.putByte(static_cast<int>(ids.size()));
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
    return std::vector<char>(b.getData(), b.getData() + b.getPosition());
}

}  // namespace tablefixture
