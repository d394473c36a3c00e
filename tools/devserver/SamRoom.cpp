/*
 * Runs the hands of a Sam table on top of SheddingRoom: the deal, an optional window for declaring
 * a Sam, the turns and the settlement. startHand either opens the window or begins the leader's
 * turn; a declaration or the time-out closes the window through endDeclaring. The client's plays
 * pass judge before applyPlay, which hands the turn on or ends in finishHand. m_declarer is -1
 * unless a chair declared, and it decides both when a hand ends and who pays. Frames are appended
 * to `out` in the order the events happen.
 */
#include "SamRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "SamBot.h"
#include "TienLenBot.h"
#include "com/security/network/MessageBuffer.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/sam/rules/SAMRule.h"

namespace devserver {
namespace {

using cardrules::CardSet;

constexpr int kSamUnits = 20;     // bets a Sam wins from each player, or a stopped one costs
constexpr int kFrozenUnits = 15;  // bets a player pays who played no card
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Caps at kMax instead of overflowing: the test divides, so the product is computed only once it
// is known to fit. A bet of 100 times 20 gives 2000; a bet or factor of zero or less gives 0.
int64_t scaled(int64_t bet, int64_t k) {
    if (bet <= 0 || k <= 0) return 0;
    return bet > kMax / k ? kMax : bet * k;
}

RoomFrame chairFrame(int16_t command, int chair) {
    MessageBuffer b(2);
    b.putByte(chair);
    return RoomPackets::frame(command, b);
}

RoomFrame promptFrame(int seconds) {
    MessageBuffer b(2);
    b.putByte(seconds);
    return RoomPackets::frame(kSamPrompt, b);
}

RoomFrame failedFrame(int declarer, int blocker) {
    MessageBuffer b(2);
    b.putByte(declarer);
    b.putByte(blocker);
    return RoomPackets::frame(kSamFailed, b);
}

// 3028 of a Sam table: int chair, int count, then the ids as a short-counted list.
RoomFrame remainingFrame(int chair, const CardSet& ids) {
    MessageBuffer b(24);
    b.putInt(chair);
    b.putInt(static_cast<int32_t>(ids.size()));
    // RoomPackets::remainingCards writes 0 in this short, so the two builders are not
    // interchangeable.
    b.putShort(static_cast<int>(ids.size()));
    for (int id : ids) b.putByte(id);
    return RoomPackets::frame(kRemainingCards, b);
}

}  // namespace

// The base class is initialised before m_options, so the seed is read before `options` is moved
// from; the body has to use m_options.
SamRoom::SamRoom(SamRoomOptions options) : SheddingRoom(options.seed), m_options(std::move(options)) {
    seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000000LL, 1);
}

TableSnapshot SamRoom::snapshot() const {
    // The limit passed on is that of the stage in force: the declaration has its own length, apart
    // from a turn's.
    TableSnapshot t = baseSnapshot(m_declaring ? m_options.declareSeconds : m_options.turnSeconds);
    t.roomByte = 1;
    return t;
}

std::vector<RoomFrame> SamRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    if (!commonRequest(command, payload, "the leader cannot pass", out)) {
        switch (command) {
            case kSamDeclared:
                if (!m_declaring || m_declineSent)
                    refuse(kSamDeclared, "no declaration open", out);
                else
                    declare(m_myChair, out);
                break;
            case kSamCanceled:
                if (!m_declaring || m_declineSent) {
                    refuse(kSamCanceled, "no declaration open", out);
                } else {
                    // Declining does not close the window: m_declaring stays set and play waits
                    // for the time-out. The flag refuses a second answer and keeps the prompt out
                    // of a later restore.
                    m_declineSent = true;
                    out.push_back(chairFrame(kSamCanceled, m_myChair));
                }
                break;
            default:
                break;
        }
    }
    runDue(out);
    return out;
}

void SamRoom::judge(const CardSet& ids, std::vector<RoomFrame>& out) {
    const int code = SAMRule::CheckValidCard(m_lastPlay, ids, m_seats[static_cast<size_t>(m_myChair)].cards);
    if (code == SAMRule::ALLOWED || code == SAMRule::CUT_TWO)
        applyPlay(m_myChair, ids, out);
    else
        refuse(kPlay, std::string("play refused: ") + SAMRule::messageKey(code), out);
}

CardSet SamRoom::botPlay(const CardSet& hand, const CardSet& lastPlay) {
    return SamBot::choosePlay(hand, lastPlay);
}

std::vector<RoomFrame> SamRoom::reconnect() {
    std::vector<RoomFrame> out = restore();
    if (out.empty()) return out;
    // Sam's restore ends with the declare prompt: its seconds plus one, 0 for none.
    const int left = static_cast<int>(std::ceil(m_options.declareSeconds - m_elapsed));
    // With 10 seconds to declare and 3.4 gone, 6.6 rounds up to 7 and 8 is sent.
    const bool prompt = m_declaring && !m_declineSent && left > 0;
    std::vector<char>& payload = out.front().payload;
    // The last byte is cleared, not removed, and the prompt goes in a new byte after it. This
    // relies on the first frame being the one that holds the restore payload.
    payload.back() = 0;
    payload.push_back(static_cast<char>(prompt ? left + 1 : 0));
    return out;
}

void SamRoom::timedOut(std::vector<RoomFrame>& out) {
    // No chair has the turn while the window is open, so autoMove must wait until it is closed.
    if (m_declaring)
        endDeclaring(out);
    else
        autoMove(out);
}

void SamRoom::startHand(std::vector<RoomFrame>& out) {
    if (playerCount() < 2) return;
    std::array<bool, kChairs> playing{};
    const int leader = deal(kHandSize, playing);
    m_leader = leader;
    m_phase = Phase::Playing;
    m_declarer = -1;
    m_declineSent = false;
    m_lastPlay.clear();
    m_lastPlayer = -1;
    m_handPlays.clear();
    m_turn = -1;
    out.push_back(RoomPackets::handStarted(playing, leader, m_options.turnSeconds));
    out.push_back(RoomPackets::myCards(m_seats[static_cast<size_t>(m_myChair)].cards));
    if (m_options.declareSeconds <= 0) {
        beginTurn(leader, true, out);
        return;
    }
    m_declaring = true;
    m_elapsed = 0;
    out.push_back(promptFrame(m_options.declareSeconds));
    m_due = m_options.declareSeconds;
    const int bot = m_options.declaringBot;
    // A bot declares in the same batch as the prompt, which closes the window at once; inHand() is
    // tested first because `bot` indexes the seats.
    if (inHand(bot) && m_seats[static_cast<size_t>(bot)].bot) declare(bot, out);
}

void SamRoom::declare(int chair, std::vector<RoomFrame>& out) {
    m_declarer = chair;
    out.push_back(chairFrame(kSamDeclared, chair));
    // One declarer: the round is over and the declarer leads.
    m_leader = chair;
    endDeclaring(out);
}

void SamRoom::endDeclaring(std::vector<RoomFrame>& out) {
    // Without a declarer, m_leader is still the chair that deal() returned.
    m_declaring = false;
    beginTurn(m_leader, true, out);
}

int SamRoom::nextActive(int from) const {
    // The range includes kChairs so that `from` itself is tried last: from 2 the order is 3, 0, 1,
    // 2. Getting `from` back means no other chair can still act; -1 means it cannot either.
    for (int k = 1; k <= kChairs; ++k) {
        const int c = (from + k) % kChairs;
        if (inHand(c) && !m_seats[static_cast<size_t>(c)].passed) return c;
    }
    return -1;
}

void SamRoom::applyPlay(int chair, const CardSet& ids, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    // Each id must be in the hand, and only once in `ids`: erasing at the end iterator is
    // undefined.
    for (int id : ids) s.cards.erase(std::find(s.cards.begin(), s.cards.end(), id));
    out.push_back(RoomPackets::play(ids, chair));
    // A four of a kind on 2s takes a cut from the one who played them.
    if (!m_lastPlay.empty() && m_lastPlayer >= 0 && TienLenBot::isTwos(m_lastPlay) &&
        SAMLogic::IsTuQuy(ids)) {
        // Must run before m_lastPlay and m_lastPlayer are replaced below, as they tell how many 2s
        // were cut and who pays. Each 2 costs five bets: a pair at bet 100 is 10 x 100 = 1000.
        const int64_t moved =
            transfer(m_lastPlayer, chair, scaled(m_options.bet, 5 * static_cast<int64_t>(m_lastPlay.size())));
        out.push_back(RoomPackets::chop(moved, m_lastPlayer, chair, moved));
    }
    m_lastPlay = ids;
    m_lastPlayer = chair;
    m_handPlays.emplace_back(chair, ids);
    // With a Sam declared, the first play by another chair ends the hand. This comes before the
    // empty-hand test, so a stopping play that is also that chair's last still settles as a
    // stopped Sam.
    if (m_declarer >= 0 && chair != m_declarer) {
        finishHand(chair, true, out);
        return;
    }
    if (s.cards.empty()) {
        finishHand(chair, false, out);
        return;
    }
    const int next = nextActive(chair);
    beginTurn(next < 0 ? chair : next, next < 0 || next == chair, out);
}

void SamRoom::applyPass(int chair, std::vector<RoomFrame>& out) {
    m_seats[static_cast<size_t>(chair)].passed = true;
    out.push_back(RoomPackets::pass(chair));
    const int next = nextActive(chair);
    // If chair 1 played and 2, 3 and 0 passed, the search from 0 reaches 1 again and 1 leads a new
    // round. This needs an earlier play in the hand, since m_lastPlayer starts at -1.
    if (next < 0 || next == m_lastPlayer)
        beginTurn(m_lastPlayer, true, out);
    else
        beginTurn(next, false, out);
}

void SamRoom::finishHand(int winner, bool blocked, std::vector<RoomFrame>& out) {
    if (blocked)
        out.push_back(failedFrame(m_declarer, winner));
    else if (winner == m_declarer)
        out.push_back(chairFrame(kSamSucceeded, winner));
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && c != winner && !cards(c).empty()) out.push_back(remainingFrame(c, cards(c)));

    std::array<int64_t, kChairs> money{};
    PerChair codes{};
    std::array<bool, kChairs> frozen{};
    codes.fill(kNotPlaying);
    for (int c = 0; c < kChairs; ++c) {
        if (!inHand(c)) continue;
        const size_t i = static_cast<size_t>(c);
        codes[i] = c == winner ? 1 : 2;
        if (c == winner) continue;
        int64_t units = 0;
        if (blocked) {
            // A stopped Sam is the declarer's alone to pay.
            if (c != m_declarer) {
                codes[i] = 7;
                continue;
            }
            // The declarer pays for all opponents at once, and the stopping chair gets it all:
            // with four players, 20 x 3 = 60 bets.
            units = static_cast<int64_t>(kSamUnits) * (playerCount() - 1);
        } else if (winner == m_declarer) {
            units = kSamUnits;
        } else {
            const CardSet& left = cards(c);
            frozen[i] = left.size() == static_cast<size_t>(kHandSize);
            units = frozen[i] ? kFrozenUnits : static_cast<int64_t>(left.size());
            // The listed cards are charged on top of either base: four cards left with one listed
            // make 5 units, and an untouched hand with one listed makes 16.
            units += static_cast<int64_t>(SAMLogic::GetListThoiCard(left).size());
        }
        // The results show what transfer() returned, not what was owed, and each payment is
        // entered on both sides, so they sum to zero. Cuts made during the hand were moved in
        // applyPlay and are not included.
        const int64_t paid = transfer(c, winner, scaled(m_options.bet, units));
        money[i] -= paid;
        money[static_cast<size_t>(winner)] += paid;
    }
    // After a stopped Sam this is the chair that stopped it, even if it still holds cards.
    m_nextLeader = winner;
    out.push_back(RoomPackets::results(money, codes, frozen));
    m_phase = Phase::Results;
    m_turn = -1;
    m_due = m_options.resultSeconds;
}

void SamRoom::handOver(std::vector<RoomFrame>& out) {
    m_declarer = -1;
    if (m_connected && !m_leaveAfterHand) out.push_back(RoomPackets::tableUpdate(snapshot()));
}

}  // namespace devserver
