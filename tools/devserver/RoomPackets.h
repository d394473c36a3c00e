#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

class MessageBuffer;

namespace devserver {

// Table commands of the seated card games, both directions.
enum TableCommand : int16_t {
    kJoinTable = 2102,  // client: byte bet level
    kChatLine = 3000,   // client: string text; server: byte chair, string name, string text, int user id
    kRoomChatHistory = 3002,
    kJoinRoomSuccess = 3005,
    kLeaveRoom = 3008,  // client: empty; server: byte, byte chair, string
    kLeaveConfirmed = 3009,
    kAutoStart = 3012,
    kStartHand = 3013,  // client: the owner's start button
    kHandStarted = 3014,
    kHandOver = 3015,
    kResults = 3016,
    kTurn = 3018,
    kMyCards = 3020,
    kPlay = 3021,
    kPass = 3022,
    kChop = 3024,
    kRemainingCards = 3028,
    kTableUpdate = 3053,
    kViewInfoRequest = 3059,
    kKeepConnect = 3400,
    kTableRestore = 3900,
};

// A frame the server sends: command, error code and payload.
struct RoomFrame {
    int16_t command = 0;
    int error = 0;
    std::vector<char> payload;
};

// A chair's player as the join packets carry it.
struct RoomPlayer {
    int32_t userId = -1;  // a low byte of 255 marks an empty chair
    std::string name;
    std::string avatarUrl;
    int64_t gold = 0;
    int32_t avatarId = 0;

    bool empty() const { return (userId & 0xFF) == 0xFF; }

    // Moves up to `amount` of this player's gold to `payee`: no more than this player has, nor
    // than `payee` can still hold. Returns what moved.
    int64_t pay(RoomPlayer& payee, int64_t amount) {
        int64_t moved = std::clamp<int64_t>(amount, 0, std::max<int64_t>(gold, 0));
        moved = std::min(moved, std::numeric_limits<int64_t>::max() - std::max<int64_t>(payee.gold, 0));
        gold -= moved;
        payee.gold += moved;
        return moved;
    }
};

constexpr int kChairs = 4;
using PerChair = std::array<int, kChairs>;

// What a table sends at the join (3005) and at a restore after a reconnect (3900).
struct TableSnapshot {
    int myChair = 0;
    int roomByte = 0;
    int64_t bet = 0;
    int ownerChair = 0;
    int32_t ownerUserId = -1;
    int32_t tableIndex = 0;
    bool winLoseFlag = false;
    PerChair statuses{};
    std::array<RoomPlayer, kChairs> players;
    // Restore only.
    std::array<bool, kChairs> passed{};
    PerChair cardsInHand{};
    std::vector<int> myCards;
    std::vector<int> lastPlay;
    int turnChair = 0;
    int turnSeconds = 0;
};

// Payloads of the room and Tien Len commands the server sends, and the reader of the client's
// play. Every value is big-endian; card ids and chairs go out as bytes.
class RoomPackets {
public:
    // The frame of `command` with what was written to `b`.
    static RoomFrame frame(int16_t command, const MessageBuffer& b);
    // One chair's record in the join and restore packets: an unseated chair is user id -1 with
    // empty fields; `gold` and `totalGold` are the two amounts it shows.
    static void putPlayer(MessageBuffer& b, const RoomPlayer& p, bool seated, int64_t gold,
                          int64_t totalGold);
    // The same with the player's gold at both places (the total gold is the same at this table).
    static void putPlayer(MessageBuffer& b, const RoomPlayer& p, bool seated);

    static RoomFrame joinSuccess(const TableSnapshot& t);
    // The join success of a table of any size: the head fields of `t` (its chairs unused), then
    // what `seats` writes (the chairs' statuses and players), then the owner's user id.
    static RoomFrame joinSuccess(const TableSnapshot& t, const std::function<void(MessageBuffer&)>& seats);
    static RoomFrame tableRestore(const TableSnapshot& t);
    // The seats and statuses between hands (3053).
    static RoomFrame tableUpdate(const TableSnapshot& t);
    static RoomFrame chatHistoryEmpty();
    static RoomFrame autoStart(int seconds);
    // The count-down of the tables that lead it with a byte: byte `lead`, int seconds, then the
    // int chair unless `chair` < 0.
    static RoomFrame autoStart(int lead, int seconds, int chair);
    static RoomFrame handStarted(const std::array<bool, kChairs>& playing, int firstChair, int turnSeconds);
    static RoomFrame myCards(const std::vector<int>& ids);
    static RoomFrame turn(int chair, int seconds, bool newRound);
    static RoomFrame play(const std::vector<int>& ids, int chair);
    static RoomFrame pass(int chair);
    // Chair A gains amountA, chair B's amountB is its loss (negative).
    static RoomFrame chop(int64_t amountA, int chairA, int chairB, int64_t amountB);
    static RoomFrame remainingCards(int chair, const std::vector<int>& ids);
    static RoomFrame results(const std::array<int64_t, kChairs>& money, const PerChair& ranks,
                             const std::array<bool, kChairs>& flags);
    static RoomFrame handOver(const std::array<int64_t, kChairs>& gold);
    static RoomFrame leaveConfirmed();
    static RoomFrame chatLine(int chair, const std::string& name, const std::string& text, int32_t userId);
    // The answer to a request the table refuses: the request's command, error 1, no payload.
    static RoomFrame refusal(int16_t command);

    // The client's 3021: byte n, short n, n card-id bytes, and nothing after them. False for a
    // short or long body, counts that disagree, or a count outside 1..13.
    static bool readPlay(const std::vector<char>& payload, std::vector<int>& ids);
    // The client's 3000: one string of 1 to kMaxChatBytes bytes and nothing after it.
    static constexpr size_t kMaxChatBytes = 200;
    static bool readChat(const std::vector<char>& payload, std::string& text);
};

}  // namespace devserver
