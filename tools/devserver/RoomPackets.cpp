/*
 * Builds the server's table frames field by field and parses two client bodies, chat lines and
 * card plays. Builders with a payload write into a MessageBuffer and end in frame(), which copies
 * out the written bytes; leaveConfirmed and refusal fill a RoomFrame directly, having no payload.
 * Fields carry no tags, so the order and width of the puts are the wire format, and constant zeros
 * hold their places in it. Nothing is kept between calls, and the readers report a malformed body
 * by returning false.
 */
#include "RoomPackets.h"

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// A short count, then one byte per id: three cards take 2 + 3 = 5 bytes.
void putIdBytes(MessageBuffer& b, const std::vector<int>& ids) {
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
}

void putStatuses(MessageBuffer& b, const PerChair& statuses) {
    b.putShort(kChairs);
    for (int s : statuses) b.putByte(s);
}

// The record of 3005, 3053 and 3900: an empty chair is user id -1 with empty fields.
void putPlayers(MessageBuffer& b, const std::array<RoomPlayer, kChairs>& players) {
    // A chair is judged empty by the low byte of the user id, not by -1 alone: 511 is 0x1FF, so it
    // too goes out as an empty chair.
    b.putShort(kChairs);
    for (const RoomPlayer& p : players) RoomPackets::putPlayer(b, p, !p.empty());
}

}  // namespace

RoomFrame RoomPackets::frame(int16_t command, const MessageBuffer& b) {
    RoomFrame f;
    f.command = command;
    // getPosition() marks the end of what was written; the size given to the buffer's constructor
    // does not decide the payload's length.
    f.payload.assign(b.getData(), b.getData() + b.getPosition());
    return f;
}

// An empty chair still writes every field, so the reader stays aligned on the record that follows.
void RoomPackets::putPlayer(MessageBuffer& b, const RoomPlayer& p, bool seated, int64_t gold,
                            int64_t totalGold) {
    b.putString(seated ? p.avatarUrl : std::string());
    b.putInt(seated ? p.userId : -1);
    b.putString(seated ? p.name : std::string());
    b.putLong(seated ? gold : 0);
    b.putLong(seated ? totalGold : 0);
    b.putInt(0);
    b.putInt(0);
    b.putInt(seated ? p.avatarId : 0);
    b.putString(std::string());
}

void RoomPackets::putPlayer(MessageBuffer& b, const RoomPlayer& p, bool seated) {
    putPlayer(b, p, seated, p.gold, p.gold);
}

RoomFrame RoomPackets::joinSuccess(const TableSnapshot& t) {
    return joinSuccess(t, [&](MessageBuffer& b) {
        putStatuses(b, t.statuses);
        putPlayers(b, t.players);
    });
}

// `seats` runs once, in the middle of the write, and must append its whole block to the buffer it
// is given; the owner's user id follows straight after it.
RoomFrame RoomPackets::joinSuccess(const TableSnapshot& t, const std::function<void(MessageBuffer&)>& seats) {
    MessageBuffer b(512);
    b.putByte(t.myChair);
    b.putByte(t.roomByte);
    b.putByte(0);
    b.putByte(0);
    b.putLong(t.bet);
    b.putByte(t.ownerChair);
    b.putInt(0);
    b.putInt(t.tableIndex);
    b.putByte(t.winLoseFlag ? 1 : 0);
    seats(b);
    b.putInt(t.ownerUserId);
    b.putByte(0);
    b.putByte(0);
    b.putShort(0);
    return frame(kJoinRoomSuccess, b);
}

RoomFrame RoomPackets::tableRestore(const TableSnapshot& t) {
    MessageBuffer b(256);
    b.putLong(t.bet);
    b.putInt(t.tableIndex);
    putStatuses(b, t.statuses);
    putPlayers(b, t.players);
    b.putShort(kChairs);
    for (bool p : t.passed) b.putByte(p ? 1 : 0);
    b.putShort(kChairs);
    for (int n : t.cardsInHand) b.putByte(n);
    putIdBytes(b, t.myCards);
    putIdBytes(b, t.lastPlay);
    b.putByte(t.turnChair);
    b.putByte(t.turnSeconds);
    b.putByte(t.myChair);
    b.putByte(t.roomByte);
    b.putByte(0);
    // SamRoom::reconnect overwrites the last byte of its restore payload and appends one more, so
    // a field added after this one would change which byte it replaces.
    b.putByte(t.winLoseFlag ? 1 : 0);
    return frame(kTableRestore, b);
}

RoomFrame RoomPackets::tableUpdate(const TableSnapshot& t) {
    MessageBuffer b(256);
    b.putInt(0);
    b.putByte(t.myChair);
    b.putByte(0);
    putStatuses(b, t.statuses);
    b.putShort(kChairs);
    for (int i = 0; i < kChairs; ++i) b.putByte(0);
    putPlayers(b, t.players);
    return frame(kTableUpdate, b);
}

RoomFrame RoomPackets::chatHistoryEmpty() {
    MessageBuffer b(4);
    b.putInt(0);
    return frame(kRoomChatHistory, b);
}

RoomFrame RoomPackets::autoStart(int seconds) {
    MessageBuffer b(8);
    b.putInt(seconds);
    b.putByte(0);
    return frame(kAutoStart, b);
}

RoomFrame RoomPackets::autoStart(int lead, int seconds, int chair) {
    MessageBuffer b(16);
    b.putByte(lead);
    b.putInt(seconds);
    // Without a chair the payload is 1 + 4 = 5 bytes, with one it is 9. Chair 0 is a real chair,
    // hence the test against 0 inclusive.
    if (chair >= 0) b.putInt(chair);
    return frame(kAutoStart, b);
}

RoomFrame RoomPackets::handStarted(const std::array<bool, kChairs>& playing, int firstChair,
                                   int turnSeconds) {
    MessageBuffer b(16);
    b.putShort(kChairs);
    for (bool p : playing) b.putByte(p ? 1 : 0);
    b.putByte(firstChair);
    b.putByte(0);  // no instant win announced
    b.putInt(turnSeconds);
    b.putByte(0);
    b.putByte(0);
    return frame(kHandStarted, b);
}

RoomFrame RoomPackets::myCards(const std::vector<int>& ids) {
    MessageBuffer b(16);
    b.putByte(0);
    putIdBytes(b, ids);
    return frame(kMyCards, b);
}

RoomFrame RoomPackets::turn(int chair, int seconds, bool newRound) {
    MessageBuffer b(4);
    b.putByte(chair);
    b.putByte(seconds);
    b.putByte(newRound ? 1 : 0);
    return frame(kTurn, b);
}

RoomFrame RoomPackets::play(const std::vector<int>& ids, int chair) {
    MessageBuffer b(24);
    b.putByte(0);
    b.putByte(0);
    putIdBytes(b, ids);
    b.putInt(chair);
    return frame(kPlay, b);
}

RoomFrame RoomPackets::pass(int chair) {
    MessageBuffer b(8);
    b.putInt(chair);
    b.putByte(0);
    return frame(kPass, b);
}

RoomFrame RoomPackets::chop(int64_t amountA, int chairA, int chairB, int64_t amountB) {
    MessageBuffer b(24);
    b.putLong(amountA);
    b.putByte(chairA);
    b.putByte(chairB);
    b.putLong(amountB);
    return frame(kChop, b);
}

RoomFrame RoomPackets::remainingCards(int chair, const std::vector<int>& ids) {
    MessageBuffer b(24);
    b.putInt(chair);
    // The count travels in this int; the short after it is 0 rather than the count, so putIdBytes
    // cannot write this list.
    b.putInt(static_cast<int32_t>(ids.size()));
    b.putShort(0);
    for (int id : ids) b.putByte(id);
    return frame(kRemainingCards, b);
}

RoomFrame RoomPackets::results(const std::array<int64_t, kChairs>& money, const PerChair& ranks,
                               const std::array<bool, kChairs>& flags) {
    // Three lists indexed by chair, each with its own count: (2 + 32) + (2 + 4) + (2 + 4) = 46
    // bytes.
    MessageBuffer b(64);
    b.putShort(kChairs);
    for (int64_t m : money) b.putLong(m);
    b.putShort(kChairs);
    for (int r : ranks) b.putByte(r);
    b.putShort(kChairs);
    for (bool f : flags) b.putByte(f ? 1 : 0);
    return frame(kResults, b);
}

RoomFrame RoomPackets::handOver(const std::array<int64_t, kChairs>& gold) {
    MessageBuffer b(40);
    b.putShort(kChairs);
    for (int64_t g : gold) b.putLong(g);
    return frame(kHandOver, b);
}

RoomFrame RoomPackets::leaveConfirmed() {
    RoomFrame f;
    f.command = kLeaveConfirmed;
    return f;
}

RoomFrame RoomPackets::chatLine(int chair, const std::string& name, const std::string& text, int32_t userId) {
    MessageBuffer b(64 + static_cast<int>(name.size() + text.size()));
    b.putByte(chair);
    b.putString(name);
    b.putString(text);
    b.putInt(userId);
    return frame(kChatLine, b);
}

// `text` is set before the checks, so a caller must ignore it when the result is false. The
// position test rejects bytes after the string, and the limit counts bytes, not characters.
bool RoomPackets::readChat(const std::vector<char>& payload, std::string& text) {
    MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
    text = b.getString();
    return !b.failed() && b.getPosition() == static_cast<int>(payload.size()) && !text.empty() &&
           text.size() <= kMaxChatBytes;
}

RoomFrame RoomPackets::refusal(int16_t command) {
    RoomFrame f;
    f.command = command;
    f.error = 1;
    return f;
}

// The count comes twice and both must agree before the size is checked: three cards make 1 + 2 + 3
// = 6 bytes. `ids` is cleared only after those checks, so a refusal there leaves the caller's list
// as it was.
bool RoomPackets::readPlay(const std::vector<char>& payload, std::vector<int>& ids) {
    MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
    const int count = b.getByte();
    const int again = b.getShort();
    if (b.failed() || count != again || count < 1 || count > 13) return false;
    if (payload.size() != static_cast<size_t>(3 + count)) return false;
    ids.clear();
    for (int i = 0; i < count; ++i) ids.push_back(b.getByte());
    return !b.failed();
}

}  // namespace devserver
