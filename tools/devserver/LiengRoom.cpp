/*
 * Plays hands of three-card Lieng between the client's chair and bots, producing the frames the
 * client sees. startHand takes the antes, deals and opens the first turn; beginTurn sets a
 * deadline, and either a client action or timedOut leads to apply, which moves the gold and picks
 * the next chair or calls showdown. showdown pays the pot and holds the results until endHand
 * resets the chairs and counts down to the next hand. The chairs, m_level (the stake to match) and
 * m_pot are shared by all these steps, so gold taken from a player must be added to both put and
 * m_pot.
 */
#include "LiengRoom.h"

#include <algorithm>
#include <numeric>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

constexpr int kHandCards = 3;
constexpr int kFold = 1;
constexpr int kFollow = 2;
constexpr int kRaise = 3;
constexpr int kRaiseX20 = 4;
constexpr int kStartRequest = 3013;
constexpr int kPlayerAction = 3019;
constexpr int kSummary = 3021;
constexpr int kResultPoint = 3023;
constexpr int kEndCards = 3028;
constexpr int kNoticeCommand = 2004;
constexpr int kNoticeTablePlaying = 3;
constexpr int kNoticeNoMoney = 6;
// Indexed by the raise value a client sends, 0 to 4, and multiplied by the table's bet.
const int kStopMultipliers[] = {1, 2, 5, 10, 20};

void putCards(MessageBuffer& b, const std::vector<LiengDevCard>& cards) {
    b.putShort(static_cast<int>(cards.size()));
    for (const LiengDevCard& c : cards) {
        b.putInt(c.rank);
        b.putInt(c.rank);
        b.putInt(c.suit);
    }
}

// Ranks run from 1 (ace) to 13; this lifts the ace above the king for comparisons.
int highRank(int rank) {
    return rank == 1 ? 14 : rank;
}

}  // namespace

// The base class is built before m_options, so the seed is read while options is still intact.
LiengRoom::LiengRoom(LiengRoomOptions options) : SeatedRoom(options.seed), m_options(std::move(options)) {
    seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000000LL, 1);
}

// Returns the hand's class and a tie-break within it. Pairs compare by class first, so the
// tie-break matters only between hands of the same class. A hand without exactly three cards gives
// the lowest points value.
std::pair<int, int> LiengRoom::strength(const std::vector<LiengDevCard>& hand) {
    if (hand.size() != static_cast<size_t>(kHandCards)) return {POINTS, 0};
    std::vector<int> ranks;
    for (const LiengDevCard& c : hand) ranks.push_back(c.rank);
    std::sort(ranks.begin(), ranks.end());
    std::vector<int> high;
    for (int r : ranks) high.push_back(highRank(r));
    std::sort(high.begin(), high.end());
    if (ranks[0] == ranks[2]) return {TRIPS, high[2]};
    // Tested with the ace low and high: A-2-3 runs in ranks, while Q-K-A sorts to 1, 12, 13 there
    // and runs only as 12, 13, 14. A-2-3 then counts as 3 high, the lowest run.
    const bool run = (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) ||
                     (high[1] == high[0] + 1 && high[2] == high[1] + 1);
    if (run) return {RUN, ranks[0] == 1 && ranks[2] == 3 ? 3 : high[2]};
    // An ace is 1 in ranks, so a hand holding one is never FACES; J-Q-K was already taken as a
    // run.
    if (ranks[0] >= 11) return {FACES, high[2]};
    int points = 0;
    for (int r : ranks) points += r >= 10 ? 0 : r;
    // The last digit of the sum leads and the highest card breaks ties: 4, 5, K gives 9 points and
    // 913, while 9, K, A sums to 10, so 0 points and 14.
    return {POINTS, (points % 10) * 100 + high[2]};
}

int LiengRoom::stillIn() const {
    int n = 0;
    for (int c = 0; c < kChairs; ++c) n += inHand(c) && !m_seats[static_cast<size_t>(c)].folded;
    return n;
}

// Searches clockwise from the chair after `from` and looks at `from` itself last. A chair is due
// if it is in the hand, has not folded, and has not acted or has put in less than m_level; -1
// means no chair is due.
int LiengRoom::nextToAct(int from) const {
    for (int step = 1; step <= kChairs; ++step) {
        const int c = (from + step) % kChairs;
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (inHand(c) && !s.folded && (!s.acted || s.put < m_level)) return c;
    }
    return -1;
}

LiengTableState LiengRoom::state() const {
    LiengTableState t;
    t.open = m_phase != Phase::Closed;
    t.phase = static_cast<int>(m_phase);
    t.myChair = m_myChair;
    t.turnChair = m_phase == Phase::Playing ? m_turn : -1;
    t.myCards = m_seats[static_cast<size_t>(m_myChair)].cards;
    for (int c = 0; c < kChairs; ++c) {
        t.gold[static_cast<size_t>(c)] = m_seats[static_cast<size_t>(c)].player.gold;
        t.put[static_cast<size_t>(c)] = m_seats[static_cast<size_t>(c)].put;
    }
    t.pot = m_pot;
    t.winner = m_winner;
    return t;
}

RoomFrame LiengRoom::restoreFrame() const {
    MessageBuffer b(1024);
    putStatuses(b);
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putInt(s.status == 3 ? s.lastAction : -1);
    putPlayers(b);
    putTableState(b, 0, m_phase == Phase::Results ? 3 : 2);
    b.putShort(0);
    b.putShort(kChairs);
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (s.status != 3) {
            putCards(b, {});
        } else if (c == m_myChair || (m_phase == Phase::Results && !s.folded)) {
            putCards(b, s.cards);
        } else {
            // Other players' cards go out as blank ones, keeping the count of three without giving
            // the hand away. They are shown only in the results, and only for chairs that did not
            // fold.
            putCards(b, std::vector<LiengDevCard>(kHandCards));
        }
    }
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putLong(s.put);
    b.putLong(m_pot);
    return RoomPackets::frame(kTableRestore, b);
}

RoomFrame LiengRoom::autoStartFrame() const {
    return RoomPackets::autoStart(0, m_options.autoStartSeconds, m_myChair);
}

RoomFrame LiengRoom::turnFrame(int chair, int seconds) const {
    MessageBuffer b(64);
    b.putInt(chair);
    b.putInt(seconds);
    b.putShort(4);
    for (int i = 0; i < 4; ++i) b.putInt(1);
    return RoomPackets::frame(3024, b);
}

std::vector<RoomFrame> LiengRoom::join() {
    std::vector<RoomFrame> out{seatedJoin(tableHead())};
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
    return out;
}

// Answers a rejected action with an error frame and leaves the hand untouched. A noticeKind of 0
// sends no notice after it.
void LiengRoom::refuse(const std::string& why, int noticeKind, std::vector<RoomFrame>& out) {
    m_refusal = why;
    RoomFrame no;
    no.command = kPlayerAction;
    no.error = 1;
    out.push_back(no);
    if (noticeKind > 0) {
        MessageBuffer b(16);
        b.putByte(noticeKind);
        b.putLong(0);
        out.push_back(RoomPackets::frame(kNoticeCommand, b));
    }
}

int64_t LiengRoom::raiseBy(int value) const {
    // The range check guards the array index. At a bet of 500, value 3 gives 5000.
    if (value < 0 || value > kRaiseX20) return 0;
    return m_options.bet * kStopMultipliers[value];
}

std::vector<RoomFrame> LiengRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    switch (command) {
        case kStartRequest:
            if (m_phase == Phase::Waiting && playerCount() >= 2) startHand(out);
            break;
        case kPlayerAction: {
            MessageBuffer b(payload.data(), static_cast<int>(payload.size()));
            const int type = b.getInt();
            const int value = b.getInt();
            // The value matters for a raise only; fold and follow accept any, but the payload must
            // still hold both ints, exactly 8 bytes.
            const bool known =
                type == kFold || type == kFollow || (type == kRaise && value >= 0 && value <= kRaiseX20);
            if (b.failed() || payload.size() != 8 || !known) {
                refuse("malformed action", 0, out);
                break;
            }
            if (m_phase != Phase::Playing || m_turn != m_myChair) {
                refuse("not the player's turn", kNoticeTablePlaying, out);
                break;
            }
            const Seat& me = m_seats[static_cast<size_t>(m_myChair)];
            // A raise also pays what the player still owes: at bet 100, level 300 and 100 already
            // put in, value 1 adds 200 and costs 400.
            if (type == kRaise && m_level + raiseBy(value) - me.put > me.player.gold) {
                refuse("raise above the player's money", kNoticeNoMoney, out);
                break;
            }
            apply(m_myChair, type, value, out);
            break;
        }
        case kLeaveRoom:
            leaveRoom(out);
            break;
        default:  // 3002 history, 3100 view request, 3107 restored: nothing to answer
            break;
    }
    runDue(out);
    return out;
}

std::vector<RoomFrame> LiengRoom::reconnect() {
    // Outside a hand there is nothing to restore, and the empty answer leaves m_connected
    // unchanged.
    if (m_phase != Phase::Playing && m_phase != Phase::Results) return {};
    m_connected = true;
    std::vector<RoomFrame> out{restoreFrame()};
    if (m_phase == Phase::Playing && m_turn >= 0) {
        // With 20 seconds per turn and 7.6 elapsed, 13 are left; at least 1 is sent even when the
        // turn is about to run out.
        const int left = std::max(1, m_options.turnSeconds - static_cast<int>(m_elapsed));
        out.push_back(turnFrame(m_turn, left));
    }
    return out;
}

// One deadline serves both cases: a bot's thinking time ending makes it move, and the client's
// time ending folds the hand.
void LiengRoom::timedOut(std::vector<RoomFrame>& out) {
    if (m_turn == m_myChair && !m_seats[static_cast<size_t>(m_myChair)].bot)
        apply(m_myChair, kFold, 0, out);  // the client's time ran out
    else
        botMove(out);
}

void LiengRoom::startHand(std::vector<RoomFrame>& out) {
    std::vector<LiengDevCard> deck;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) deck.push_back({rank, suit});
    // The shuffle draws from the room's seeded generator, so the number of draws made before it
    // affects the cards dealt.
    std::shuffle(deck.begin(), deck.end(), m_random);
    m_pot = 0;
    m_level = m_options.bet;
    m_winner = -1;
    size_t next = 0;
    for (Seat& s : m_seats) {
        if (s.status == 0) continue;
        s.status = 3;
        s.cards.assign(deck.begin() + static_cast<long>(next),
                       deck.begin() + static_cast<long>(next + kHandCards));
        // Only occupied chairs advance this, so the first takes cards 0 to 2, the next 3 to 5, and
        // no card is dealt twice.
        next += kHandCards;
        s.folded = false;
        s.acted = false;
        s.lastAction = -1;
        s.raises = 0;
        // The ante is capped by the player's gold, so 60 gold at a bet of 100 puts in 60 and
        // leaves 0.
        const int64_t ante = std::min(m_options.bet, s.player.gold);
        s.player.gold -= ante;
        s.put = ante;
        m_pot += ante;
    }
    m_phase = Phase::Playing;
    MessageBuffer b(128);
    putCards(b, m_seats[static_cast<size_t>(m_myChair)].cards);
    b.putLong(m_options.bet);
    b.putInt(0);
    b.putInt(0);
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putByte(s.status == 3 ? 1 : 0);
    out.push_back(RoomPackets::frame(kHandStarted, b));
    // Chosen after the loop, since nextToAct relies on the status and the acted flags set there.
    m_first = inHand(m_myChair) ? m_myChair : nextToAct(m_myChair);
    beginTurn(m_first, out);
}

// Resets the elapsed time that reconnect subtracts from the turn, and sets the deadline by who
// sits in the chair.
void LiengRoom::beginTurn(int chair, std::vector<RoomFrame>& out) {
    m_turn = chair;
    m_elapsed = 0;
    out.push_back(turnFrame(chair, m_options.turnSeconds));
    const bool bot = m_seats[static_cast<size_t>(chair)].bot;
    m_due = bot ? m_options.botSeconds : m_options.turnSeconds;
}

// Carries out an action without checking it: whose turn it is and whether a raise is affordable
// must be settled by the caller, as onClientFrame and botMove do for raises.
void LiengRoom::apply(int chair, int type, int value, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    int64_t amount = 0;
    if (type == kFold) {
        s.folded = true;
    } else if (type == kFollow) {
        amount = std::min(std::max<int64_t>(0, m_level - s.put), s.player.gold);
    } else {
        // At bet 100 and level 100, value 2 lifts the level to 600, and a chair with 100 put in
        // pays 500.
        m_level += raiseBy(value);
        amount = std::min(m_level - s.put, s.player.gold);
        ++s.raises;
        // A raise reopens the betting: clearing the other chairs' flags makes nextToAct give each
        // one still in another turn.
        for (int c = 0; c < kChairs; ++c)
            if (c != chair) m_seats[static_cast<size_t>(c)].acted = false;
    }
    s.acted = true;
    s.lastAction = type;
    s.player.gold -= amount;
    s.put += amount;
    m_pot += amount;
    MessageBuffer b(32);
    b.putInt(chair);
    b.putInt(type);
    b.putLong(amount);
    out.push_back(RoomPackets::frame(kPlayerAction, b));
    // With one chair left unfolded the hand ends at once, even if that chair has not acted.
    const int next = stillIn() > 1 ? nextToAct(chair) : -1;
    if (next < 0)
        showdown(out);
    else
        beginTurn(next, out);
}

void LiengRoom::botMove(std::vector<RoomFrame>& out) {
    const Seat& s = m_seats[static_cast<size_t>(m_turn)];
    // Bots raise by the smallest step, one bet, up to botRaises times a hand; startHand resets the
    // count.
    if (!s.folded && s.raises < m_options.botRaises && m_level + raiseBy(0) - s.put <= s.player.gold) {
        apply(m_turn, kRaise, 0, out);
        return;
    }
    // A weak hand folds now and then, by the table's seed.
    const std::pair<int, int> hand = strength(s.cards);
    // Below 300 means 0 to 2 points, since 2 points with an ace is 214. More than two chairs must
    // be in, so a bot's fold never ends the hand. The generator is drawn only for such weak hands;
    // reordering the tests would change later deals for the same seed.
    if (hand.first == POINTS && hand.second < 300 && m_random() % 4 == 0 && stillIn() > 2) {
        apply(m_turn, kFold, 0, out);
        return;
    }
    apply(m_turn, kFollow, 0, out);
}

void LiengRoom::showdown(std::vector<RoomFrame>& out) {
    m_turn = -1;
    int winner = -1;
    std::pair<int, int> best{-1, -1};
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c) || s.folded) continue;
        const std::pair<int, int> h = strength(s.cards);
        // The comparison is strict, so between equal hands the lower chair keeps the win.
        if (h > best) {
            best = h;
            winner = c;
        }
    }
    m_winner = winner;
    MessageBuffer shown(256);
    const int open = stillIn();
    // This count must match the entries written below, so both leave out folded chairs; the result
    // frame further down counts folded ones too.
    shown.putShort(open);
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (!inHand(c) || s.folded) continue;
        shown.putInt(c);
        putCards(shown, s.cards);
    }
    out.push_back(RoomPackets::frame(kEndCards, shown));
    MessageBuffer result(128);
    result.putInt(winner);
    int playing = 0;
    for (int c = 0; c < kChairs; ++c) playing += inHand(c);
    result.putShort(playing);
    for (int c = 0; c < kChairs; ++c) {
        if (!inHand(c)) continue;
        result.putInt(c);
        // A folded chair is reported as plain points, which keeps its real hand hidden.
        result.putInt(m_seats[static_cast<size_t>(c)].folded
                          ? POINTS
                          : strength(m_seats[static_cast<size_t>(c)].cards).first);
    }
    out.push_back(RoomPackets::frame(kResultPoint, result));
    // Paid before the summary is built, so the totals sent include the win. m_pot keeps its value
    // until endHand, and a restore during the results still shows it.
    if (winner >= 0) m_seats[static_cast<size_t>(winner)].player.gold += m_pot;
    MessageBuffer money(128);
    money.putShort(kChairs);
    for (const Seat& s : m_seats) money.putLong(s.status == 0 ? 0 : s.player.gold);
    out.push_back(RoomPackets::frame(kSummary, money));
    m_phase = Phase::Results;
    m_due = m_options.resultSeconds;
}

void LiengRoom::endHand(std::vector<RoomFrame>& out) {
    RoomFrame over;
    over.command = kHandOver;
    out.push_back(over);
    for (Seat& s : m_seats) {
        // Chairs that were dealt in go back to the seated status, while empty chairs keep 0 and
        // are skipped by the next deal.
        if (s.status == 3) s.status = 1;
        s.put = 0;
        s.cards.clear();
    }
    m_pot = 0;
    m_phase = Phase::Waiting;
    m_due = -1;
    // Comes after the chairs are reset and before the countdown, so a room that closes here does
    // not announce another hand.
    if (closeAfterHand(out)) return;
    countDown(m_options.autoStartSeconds, autoStartFrame(), out);
}

}  // namespace devserver
