/*
 * Runs one Poker table as a chain of steps that append their frames to a shared `out` vector.
 * startHand deals and posts the blinds; beginTurn, act and afterAction pass the turn round until
 * the street is settled; nextStreet deals on and showdown pays the pots. These call each other
 * directly, so one client frame or timer can carry the hand over several turns or streets. Chips
 * leave a seat through streetBet, which is swept into m_gathered after each street, and are also
 * counted in committed, which lasts the whole hand so that showdown can cut side pots.
 */
#include "PokerRoom.h"

#include <algorithm>
#include <numeric>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// Some numbers serve both directions: chat history, actions and money arrive and are answered
// under the same command, while turns, streets and the summary only go out.
enum PokerCommand : int16_t {
    kChatHistory = 3002,
    kJoined = 3005,
    kLeave = 3008,
    kLeft = 3009,
    kAutoStartIn = 3012,
    kStart = 3014,
    kAction = 3019,
    kMoney = 3020,
    kSummary = 3021,
    kStreet = 3022,
    kOffer = 3023,
    kTurnOf = 3024,
    kButtonOffer = 3032,
    kConfirm = 3025,
    kPotNow = 3031,
    kViewInfo = 3100,
    kReconnected = 3107,
    kRestore = 3900,
    kNotice = 2004,
};

// Action tags of the client (index of the flags) and the codes the table shows for them.
enum Tag { FOLD = 0, CHECK_OR_FOLD = 1, CHECK = 2, CALL = 3, CALL_ANY = 4, BET = 5, RAISE = 6, ALL_IN = 7 };

// Bet, raise and all in share code 3. CHECK_OR_FOLD and CALL_ANY do not get this far, because
// beginTurn turns them into a plain check, fold or call before act sees them.
int codeOf(int tag) {
    switch (tag) {
        case FOLD:
            return 1;
        case CHECK:
            return 4;
        case CALL:
            return 2;
        default:
            return 3;
    }
}

// The count goes first, so an empty list is still written, as a single zero short.
void putShorts(MessageBuffer& b, const std::vector<int>& v) {
    b.putShort(static_cast<int16_t>(v.size()));
    for (int x : v) b.putShort(static_cast<int16_t>(x));
}

// Caps amounts for the 32-bit fields instead of letting them wrap: 5000000000 goes out as
// 2147483647. Only the upper end is capped.
int32_t asInt(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

}  // namespace

// The base class is built before m_options, so the seed is read before `options` is moved from.
// The buy-in is taken from the client's gold without a check here; the caller must make sure the
// gold covers it.
PokerRoom::PokerRoom(PokerRoomOptions options) : SeatedRoom(options.seed), m_options(std::move(options)) {
    m_options.bots = seatPlayers(m_options.client, m_options.bots, "Bot", 0, 0);
    m_gold = m_options.client.gold - m_options.buyIn;
    for (Seat& s : m_seats)
        if (s.status != 0) s.chips = m_options.buyIn;
}

int64_t PokerRoom::chips(int chair) const {
    return chair >= 0 && chair < kChairs ? m_seats[static_cast<size_t>(chair)].chips : 0;
}

bool PokerRoom::folded(int chair) const {
    return chair >= 0 && chair < kChairs && m_seats[static_cast<size_t>(chair)].folded;
}

// The static empty vector gives a chair outside the table something that outlives the call, since
// a reference is returned.
const std::vector<int>& PokerRoom::hole(int chair) const {
    static const std::vector<int> none;
    return chair >= 0 && chair < kChairs ? m_seats[static_cast<size_t>(chair)].hole : none;
}

bool PokerRoom::inHand(int chair) const {
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    return s.status == 3 && !s.folded;
}

// An all-in player is still in the hand and can win, but gets no more turns. Turn order and the
// end of a street therefore ask canAct, while pots and the showdown ask inHand.
bool PokerRoom::canAct(int chair) const {
    return inHand(chair) && !m_seats[static_cast<size_t>(chair)].allIn;
}

// Searches clockwise from the chair after `from` and tries `from` itself last, so a lone match
// finds itself again. Adding kChairs keeps the remainder from going negative for a `from` of -1.
// The result is -1 when no chair passes the test.
int PokerRoom::next(int from, bool (PokerRoom::*test)(int) const) const {
    for (int i = 1; i <= kChairs; ++i) {
        const int c = (from + i + kChairs) % kChairs;
        if ((this->*test)(c)) return c;
    }
    return -1;
}

int PokerRoom::livePlayers() const {
    int n = 0;
    for (int c = 0; c < kChairs; ++c) n += inHand(c) ? 1 : 0;
    return n;
}

// Bets of the running street are still in streetBet, so both parts are needed. Once showdown has
// swept them, m_gathered alone keeps the total until the next hand starts.
int64_t PokerRoom::pot() const {
    int64_t total = m_gathered;
    for (const Seat& s : m_seats) total += s.streetBet;
    return total;
}

// Capped at the player's chips: with a current bet of 600, 200 already in and 300 left, the result
// is 300 and not 400. Callers can thus compare it with the chips to spot a call that takes
// everything.
int64_t PokerRoom::toCall(int chair) const {
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    return std::min(std::max<int64_t>(0, m_currentBet - s.streetBet), s.chips);
}

// The result is indexed by Tag. It depends on m_turn, so the turn must be set before the flags are
// asked for.
std::vector<int> PokerRoom::flags(int chair) const {
    std::vector<int> f(8, 0);
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    if (!canAct(chair)) return f;
    const int64_t call = toCall(chair);
    if (chair != m_turn) {
        // What the player may choose ahead of the turn.
        f[FOLD] = 1;
        f[CHECK_OR_FOLD] = 1;
        f[CALL_ANY] = 1;
        return f;
    }
    // Folding is offered only when there is something to pay, and a call only when it leaves chips
    // over. A player who owes all they have is offered ALL_IN instead.
    f[FOLD] = call > 0 ? 1 : 0;
    f[CHECK] = call == 0 ? 1 : 0;
    f[CALL] = call > 0 && s.chips > call ? 1 : 0;
    // The comparison is strict, so a stack that exactly equals the smallest bet or raise goes in
    // through ALL_IN. With m_minRaise 200 and nothing bet, 200 chips allow all in but no BET, and
    // 201 allow both.
    f[BET] = m_currentBet == 0 && s.chips > m_minRaise ? 1 : 0;
    f[RAISE] = m_currentBet > 0 && s.chips > call + m_minRaise ? 1 : 0;
    f[ALL_IN] = s.chips > 0 ? 1 : 0;
    return f;
}

RoomFrame PokerRoom::joinFrame() const {
    return RoomPackets::joinSuccess(tableHead(), [this](MessageBuffer& b) {
        putStatuses(b);
        putSeats(b);
    });
}

void PokerRoom::putSeats(MessageBuffer& b) const {
    b.putShort(kChairs);
    // A bot has no gold outside the table, so its chips fill that field as well.
    for (const Seat& s : m_seats)
        RoomPackets::putPlayer(b, s.player, s.status != 0, s.chips, s.bot ? s.chips : m_gold);
}

RoomFrame PokerRoom::autoStartFrame() const {
    return RoomPackets::autoStart(0, m_options.autoStartSeconds, 0);
}

RoomFrame PokerRoom::buyOffer(int16_t command) const {
    MessageBuffer b(32);
    b.putInt(asInt(m_options.minBuy));
    b.putInt(asInt(m_options.maxBuy));
    b.putLong(m_gold);
    b.putByte(m_options.autoTopUp ? 1 : 0);
    b.putShort(static_cast<int16_t>(m_myChair));
    return RoomPackets::frame(command, b);
}

RoomFrame PokerRoom::bought(int64_t amount) const {
    MessageBuffer b(8);
    b.putInt(asInt(amount));
    b.putShort(static_cast<int16_t>(m_myChair));
    return RoomPackets::frame(kMoney, b);
}

std::vector<RoomFrame> PokerRoom::join() {
    // The buy-more button's offer comes with the join.
    std::vector<RoomFrame> out{joinFrame(), buyOffer(kButtonOffer), autoStartFrame()};
    m_due = m_options.autoStartSeconds;
    return out;
}

// Returns the frames the command causes, in sending order. A closed room ignores everything.
std::vector<RoomFrame> PokerRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    MessageBuffer in(payload.data(), static_cast<int>(payload.size()));
    Seat& me = m_seats[static_cast<size_t>(m_myChair)];
    switch (command) {
        case kChatHistory: {
            MessageBuffer b(8);
            b.putInt(0);
            out.push_back(RoomPackets::frame(kChatHistory, b));
            break;
        }
        case kAction: {
            const int tag = in.getShort();
            const int64_t money = in.getInt();
            // Both fields are read before failed() is asked, so a payload that is too short is
            // refused before its values are used.
            if (in.failed() || m_phase != Phase::Playing || !canAct(m_myChair)) {
                refuse(kAction, "no action is open", out);
            } else if (m_turn != m_myChair) {
                // Ahead of the turn a choice is only remembered and confirmed. A later one
                // replaces it, the money field is ignored, and beginTurn plays it when the turn
                // arrives.
                if (tag == FOLD || tag == CHECK_OR_FOLD || tag == CALL_ANY) {
                    m_preselect = tag;
                    MessageBuffer b(8);
                    b.putShort(static_cast<int16_t>(tag));
                    b.putShort(1);
                    out.push_back(RoomPackets::frame(kConfirm, b));
                } else {
                    refuse(kAction, "not the player's turn", out);
                }
            } else if (!legal(m_myChair, tag, money)) {
                refuse(kAction, "action not allowed", out);
            } else {
                act(m_myChair, tag, money, out);
            }
            break;
        }
        case kMoney: {
            const int64_t amount = in.getInt();
            const bool autoTopUp = in.getByte() == 1;
            in.getShort();
            // The upper bound applies to the stack after the purchase, not to the purchase alone:
            // with 30000 chips and a maxBuy of 100000, at most 70000 can be bought.
            if (in.failed() || amount <= 0 || amount > m_gold || me.chips + amount > m_options.maxBuy) {
                m_refusal = "buy-in outside its bounds";
                MessageBuffer b(16);
                b.putByte(7);
                b.putLong(0);
                out.push_back(RoomPackets::frame(kNotice, b));
                break;
            }
            // The top-up setting is taken over only with an accepted purchase; a refused one
            // leaves it as it was.
            m_options.autoTopUp = autoTopUp;
            me.chips += amount;
            m_gold -= amount;
            out.push_back(bought(amount));
            break;
        }
        case kReconnected:
            if (m_phase == Phase::Playing && m_turn >= 0) {
                // beginTurn sends the turn again but also restarts its timer. Putting the old
                // value back means a reconnect gains the player no extra time.
                const double due = m_due;
                beginTurn(m_turn, out);
                m_due = due;
            }
            break;
        case kLeave:
            // A player still in the hand stays until it ends, and the wish is only noted. After
            // folding, or between hands, the room closes at once.
            if (m_phase == Phase::Playing && inHand(m_myChair)) {
                m_leaveAfterHand = true;
            } else {
                out.push_back(RoomPackets::leaveConfirmed());
                m_phase = Phase::Closed;
                m_due = -1;
            }
            break;
        default:  // 3100 from a watcher: the client here always plays
            break;
    }
    // Frames from timers that runDue sets off follow the command's own in the same reply.
    runDue(out);
    return out;
}

// Resets every seat, then deals. Occupied seats with chips get status 3 and the others sit out at
// 1, so a client without chips can watch the bots play. With fewer than two players the room stays
// in Waiting with no timer set.
void PokerRoom::startHand(std::vector<RoomFrame>& out) {
    int players = 0;
    for (Seat& s : m_seats) {
        s.hole.clear();
        s.folded = s.allIn = s.acted = false;
        s.streetBet = s.committed = 0;
        s.lastAction = 0;
        if (s.status != 0) {
            s.status = s.chips > 0 ? 3 : 1;
            players += s.status == 3;
        }
    }
    if (players < 2) {
        m_phase = Phase::Waiting;
        m_due = -1;
        return;
    }
    ++m_hands;
    m_phase = Phase::Playing;
    m_board.clear();
    m_gathered = 0;
    m_preselect = -1;
    // Only the size is checked here; that the ids are distinct is up to whoever fills the options.
    if (m_options.stackedDeck.size() == 52) {
        m_deck = m_options.stackedDeck;
    } else {
        m_deck.resize(52);
        std::iota(m_deck.begin(), m_deck.end(), 0);
        // A Fisher-Yates shuffle: each position, from the last down, swaps with a random one at or
        // below it, which makes all orders equally likely.
        for (size_t i = m_deck.size() - 1; i > 0; --i)
            std::swap(m_deck[i], m_deck[std::uniform_int_distribution<size_t>(0, i)(m_random)]);
    }
    size_t top = 0;
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c)) {
            Seat& s = m_seats[static_cast<size_t>(c)];
            s.hole = {m_deck[top], m_deck[top + 1]};
            top += 2;
        }
    // Dealt cards are removed, so the front of m_deck is the next card to come and nextStreet can
    // simply take from there.
    m_deck.erase(m_deck.begin(), m_deck.begin() + static_cast<long>(top));
    // The button moves to the next player in the hand and skips chairs that sit out. In the first
    // hand the search starts behind the last chair, so chair 0 is tried first.
    m_dealer = next(m_dealer < 0 ? kChairs - 1 : m_dealer, &PokerRoom::inHand);
    // With two players the dealer posts the small blind. For chairs 0 and 1 with dealer 0, the
    // blinds are 0 and 1 and chair 0 acts first; after the flop chair 1 does.
    const int sb = players == 2 ? m_dealer : next(m_dealer, &PokerRoom::inHand);
    const int bb = next(sb, &PokerRoom::inHand);
    auto post = [&](int chair, int64_t amount) {
        Seat& s = m_seats[static_cast<size_t>(chair)];
        // A short stack posts what it has and is all in from the start.
        const int64_t put = std::min(amount, s.chips);
        s.chips -= put;
        s.streetBet = s.committed = put;
        s.allIn = s.chips == 0;
    };
    const int64_t small = m_options.bet / 2;
    post(sb, small);
    post(bb, m_options.bet);
    // The full big blind is owed even if its poster was short: when that chair could only post 150
    // of 200, the others still have to pay 200.
    m_currentBet = m_options.bet;
    m_minRaise = m_options.bet;
    m_street = 1;

    MessageBuffer b(128);
    const Seat& me = m_seats[static_cast<size_t>(m_myChair)];
    // The list is empty when the client sits this hand out.
    b.putShort(static_cast<int16_t>(me.hole.size()));
    for (int id : me.hole) b.putInt(id);
    b.putShort(static_cast<int16_t>(m_dealer));
    b.putShort(static_cast<int16_t>(sb));
    b.putShort(static_cast<int16_t>(bb));
    b.putInt(asInt(small));
    b.putInt(asInt(m_options.bet));
    b.putShort(kChairs);
    for (int c = 0; c < kChairs; ++c) b.putByte(m_seats[static_cast<size_t>(c)].status == 3 ? 1 : 0);
    putShorts(b, std::vector<int>(kChairs, 0));
    out.push_back(RoomPackets::frame(kStart, b));
    beginTurn(next(bb, &PokerRoom::canAct), out);
}

// Announces the turn and starts its timer. It may also play a stored choice at once, in which case
// act moves the hand on and m_turn can be another chair on return.
void PokerRoom::beginTurn(int chair, std::vector<RoomFrame>& out) {
    m_turn = chair;
    if (chair < 0) return;
    const int64_t call = toCall(chair);
    const int64_t total = pot();
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    MessageBuffer b(96);
    b.putShort(static_cast<int16_t>(chair));
    b.putInt(m_options.turnSeconds);
    b.putInt(asInt(call));
    b.putInt(asInt(std::min(call + m_minRaise, s.chips)));
    // The flags are meant for the client: on a bot's turn they hold what the client may choose in
    // advance.
    putShorts(b, chair == m_myChair ? flags(chair) : flags(m_myChair));
    b.putShort(static_cast<int16_t>(chair == m_myChair ? -1 : m_preselect));
    b.putLong(total / 2);
    // Multiplying first keeps the rounding small: a pot of 500 gives 333, while dividing first
    // would give 332.
    b.putLong(total * 2 / 3);
    b.putLong(0);
    b.putLong(s.chips);
    out.push_back(RoomPackets::frame(kTurnOf, b));
    if (s.bot) {
        m_due = m_options.botSeconds;
        return;
    }
    m_due = m_options.turnSeconds;
    // A choice made ahead of the turn is played now.
    if (m_preselect >= 0) {
        const int pre = m_preselect;
        // Cleared before act is called, because act can reach the client's next turn within the
        // same call and the choice would be played again.
        m_preselect = -1;
        if (pre == CALL_ANY)
            act(chair, call > 0 ? CALL : CHECK, call, out);
        else if (pre == CHECK_OR_FOLD)
            act(chair, call > 0 ? FOLD : CHECK, 0, out);
        else
            act(chair, FOLD, 0, out);
    }
}

// The money is what the player adds now, not the total of the bet. A small blind with 100 in
// against 200 owes 100, so with m_minRaise 200 a raise needs at least 300, which brings the bet to
// 400.
bool PokerRoom::legal(int chair, int tag, int64_t money) const {
    const std::vector<int> f = flags(chair);
    if (tag < 0 || tag >= static_cast<int>(f.size()) || !f[static_cast<size_t>(tag)]) return false;
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    const int64_t call = toCall(chair);
    switch (tag) {
        case CALL:
            return money == call;
        case BET:
        case RAISE:
            return money >= std::min(call + m_minRaise, s.chips) && money <= s.chips;
        case ALL_IN:
            return money == s.chips;
        default:
            return money == 0;
    }
}

// Does no checking of its own: client actions pass legal first, and the other callers pick values
// that fit. For a call the amount is worked out again here and `money` is ignored.
void PokerRoom::act(int chair, int tag, int64_t money, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    int64_t put = 0;
    if (tag == FOLD) {
        s.folded = true;
    } else if (tag == CALL) {
        put = toCall(chair);
    } else if (tag == BET || tag == RAISE || tag == ALL_IN) {
        put = tag == ALL_IN ? s.chips : money;
        const int64_t raisedTo = s.streetBet + put;
        if (raisedTo > m_currentBet) {
            // The smallest raise grows with the largest one. Going from 200 to 600 makes it 400,
            // while an all in from 200 to 300 leaves it at 200 but still raises the current bet.
            m_minRaise = std::max(m_minRaise, raisedTo - m_currentBet);
            m_currentBet = raisedTo;
            // A higher bet has to be answered by everyone, so all marks are cleared. The raiser's
            // own is set again below, which keeps the order of the two steps important.
            for (int c = 0; c < kChairs; ++c) m_seats[static_cast<size_t>(c)].acted = false;
        }
    }
    s.chips -= put;
    s.streetBet += put;
    s.committed += put;
    s.allIn = s.chips == 0 && !s.folded;
    s.acted = true;
    s.lastAction = codeOf(tag);
    MessageBuffer b(16);
    b.putShort(static_cast<int16_t>(chair));
    b.putShort(static_cast<int16_t>(s.lastAction));
    b.putInt(asInt(put));
    out.push_back(RoomPackets::frame(kAction, b));
    afterAction(chair, out);
}

void PokerRoom::afterAction(int chair, std::vector<RoomFrame>& out) {
    // Tested first, so a hand with one player left ends mid-street without dealing the remaining
    // cards.
    if (livePlayers() <= 1) {
        showdown(out);
        return;
    }
    bool settled = true;
    int actors = 0;
    for (int c = 0; c < kChairs; ++c) {
        if (!canAct(c)) continue;
        ++actors;
        const Seat& s = m_seats[static_cast<size_t>(c)];
        // Matching the bet is not enough. The big blind has already paid in full before the flop
        // but has not acted, so it still gets its turn when the others just call.
        if (!s.acted || s.streetBet < m_currentBet) settled = false;
    }
    if (settled || actors == 0) {
        nextStreet(out);
        return;
    }
    beginTurn(next(chair, &PokerRoom::canAct), out);
}

// Closes the betting round, then deals the next street or goes to the showdown after the river.
// The bets must be swept before m_currentBet returns to 0, or toCall would compare old bets with a
// new street.
void PokerRoom::nextStreet(std::vector<RoomFrame>& out) {
    for (Seat& s : m_seats) {
        m_gathered += s.streetBet;
        s.streetBet = 0;
        s.acted = false;
    }
    m_currentBet = 0;
    m_minRaise = m_options.bet;
    MessageBuffer potNow(16);
    potNow.putLong(m_gathered);
    out.push_back(RoomPackets::frame(kPotNow, potNow));
    ++m_street;
    if (m_street > 4) {
        showdown(out);
        return;
    }
    const size_t count = m_street == 2 ? 3 : 1;
    std::vector<int> cards(m_deck.begin(), m_deck.begin() + static_cast<long>(count));
    m_deck.erase(m_deck.begin(), m_deck.begin() + static_cast<long>(count));
    m_board.insert(m_board.end(), cards.begin(), cards.end());
    MessageBuffer b(32);
    b.putShort(static_cast<int16_t>(m_street));
    putShorts(b, cards);
    out.push_back(RoomPackets::frame(kStreet, b));
    int actors = 0;
    for (int c = 0; c < kChairs; ++c) actors += canAct(c) ? 1 : 0;
    // With fewer than two players able to act there is nothing left to bet, so the method calls
    // itself to deal the rest of the board. The recursion ends when m_street passes 4.
    if (actors < 2) {
        nextStreet(out);
        return;
    }
    beginTurn(next(m_dealer, &PokerRoom::canAct), out);
}

void PokerRoom::showdown(std::vector<RoomFrame>& out) {
    // When everyone else folded, the last bets are still in front of the seats. After nextStreet
    // they are already swept and this adds nothing.
    for (Seat& s : m_seats) {
        m_gathered += s.streetBet;
        s.streetBet = 0;
    }
    m_turn = -1;
    // Without a contest no hands are judged or shown, and the pot is paid as kind 11.
    const bool contest = livePlayers() >= 2;
    struct Pot {
        int64_t amount = 0;
        std::vector<int> eligible;
    };
    std::vector<Pot> pots;
    std::vector<int64_t> levels;
    for (const Seat& s : m_seats)
        if (s.committed > 0) levels.push_back(s.committed);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    int64_t previous = 0;
    // Each distinct total marks the top of a layer, and a pot takes each seat's share of that
    // layer. With 1000, 3000 and 3000 committed, the first pot is 3000 for all three and the
    // second is 4000 for the two larger stacks. Chips that nobody matched form a layer with one
    // eligible player and so return to their owner.
    for (int64_t level : levels) {
        Pot p;
        for (int c = 0; c < kChairs; ++c) {
            const Seat& s = m_seats[static_cast<size_t>(c)];
            p.amount += std::min(s.committed, level) - std::min(s.committed, previous);
            if (inHand(c) && s.committed >= level) p.eligible.push_back(c);
        }
        previous = level;
        // Money nobody still in the hand can win joins the pot before it, and equal sets merge.
        if (!pots.empty() && (p.eligible.empty() || p.eligible == pots.back().eligible))
            pots.back().amount += p.amount;
        else if (!p.eligible.empty())
            pots.push_back(p);
        else if (pots.empty())
            pots.push_back(p);
    }
    std::array<PokerHandRank, kChairs> ranks;
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && contest) {
            std::vector<int> cards = m_seats[static_cast<size_t>(c)].hole;
            cards.insert(cards.end(), m_board.begin(), m_board.end());
            ranks[static_cast<size_t>(c)] = PokerHandRank::of(cards);
        }
    struct Paid {
        int kind;
        int64_t amount;
        std::vector<std::pair<int, int64_t>> winners;
        std::vector<int> kickers;
    };
    std::vector<Paid> paid;
    for (const Pot& p : pots) {
        std::vector<int> winners;
        for (int c : p.eligible) {
            if (winners.empty() ||
                ranks[static_cast<size_t>(c)].beats(ranks[static_cast<size_t>(winners[0])]))
                winners = {c};
            else if (ranks[static_cast<size_t>(c)].ties(ranks[static_cast<size_t>(winners[0])]))
                winners.push_back(c);
        }
        Paid record{contest ? ranks[static_cast<size_t>(winners[0])].kind : 11, p.amount, {}, {}};
        if (contest) record.kickers = ranks[static_cast<size_t>(winners[0])].kickers;
        // The remainder goes to the first winner, the one with the lowest chair number: 1000 split
        // three ways pays 334, 333 and 333.
        const int64_t share = p.amount / static_cast<int64_t>(winners.size());
        for (size_t i = 0; i < winners.size(); ++i) {
            const int64_t won =
                share + (i == 0 ? p.amount - share * static_cast<int64_t>(winners.size()) : 0);
            m_seats[static_cast<size_t>(winners[i])].chips += won;
            record.winners.emplace_back(winners[i], won);
        }
        paid.push_back(record);
    }

    MessageBuffer b(1024);
    b.putLong(m_gathered);
    b.putInt(0);
    b.putInt(m_options.secondsPerPot);
    b.putShort(static_cast<int16_t>(paid.size()));
    for (size_t i = 0; i < paid.size(); ++i) {
        const Paid& p = paid[i];
        b.putShort(static_cast<int16_t>(p.kind));
        b.putLong(p.amount);
        b.putShort(static_cast<int16_t>(i));
        b.putShort(static_cast<int16_t>(p.winners.size()));
        for (const auto& [chair, won] : p.winners) {
            b.putShort(static_cast<int16_t>(chair));
            b.putLong(won);
            // Written after all pots are paid, so a player who wins two pots shows the same final
            // stack in both records.
            b.putLong(m_seats[static_cast<size_t>(chair)].chips);
            putShorts(b, contest ? ranks[static_cast<size_t>(chair)].best : std::vector<int>());
        }
        putShorts(b, p.kickers);
    }
    std::vector<int> shown;
    for (int c = 0; c < kChairs; ++c)
        if (contest && inHand(c)) shown.push_back(c);
    b.putShort(static_cast<int16_t>(shown.size()));
    for (int c : shown) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        b.putShort(static_cast<int16_t>(c));
        b.putShort(static_cast<int16_t>(s.hole[0]));
        b.putShort(static_cast<int16_t>(s.hole[1]));
    }
    putShorts(b, m_board);
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putLong(s.chips);
    out.push_back(RoomPackets::frame(kSummary, b));
    m_phase = Phase::Results;
    // The pause grows with the pots: with the default options two pots take 4 + 2 * 2 = 8 seconds.
    m_due = m_options.resultSeconds + static_cast<double>(paid.size()) * m_options.secondsPerPot;
}

// Bots without chips are refilled for free. A client with less than a big blind is topped up from
// the gold if that is switched on, and otherwise gets an offer. This comes before closeAfterHand,
// whose true result ends the method without a new countdown.
void PokerRoom::endHand(std::vector<RoomFrame>& out) {
    for (Seat& s : m_seats) {
        if (s.status == 3) s.status = 1;
        if (s.bot && s.chips == 0) s.chips = m_options.buyIn;
    }
    Seat& me = m_seats[static_cast<size_t>(m_myChair)];
    if (me.chips < m_options.bet) {
        const int64_t amount = std::min(m_options.buyIn, m_gold);
        if (m_options.autoTopUp && amount > 0) {
            me.chips += amount;
            m_gold -= amount;
            out.push_back(bought(amount));
        } else {
            out.push_back(buyOffer(kOffer));
        }
    }
    if (closeAfterHand(out)) return;
    m_phase = Phase::Waiting;
    out.push_back(autoStartFrame());
    m_due = m_options.autoStartSeconds;
}

void PokerRoom::botMove(std::vector<RoomFrame>& out) {
    const int chair = m_turn;
    const int64_t call = toCall(chair);
    const Seat& s = m_seats[static_cast<size_t>(chair)];
    // The first bot folds to a raise; the others call whatever comes, bet the big blind on an
    // unopened flop and check otherwise.
    const bool raised = m_street == 1 ? m_currentBet > m_options.bet : m_currentBet > 0;
    // Before the flop the big blind itself does not count as a raise, so this bot still calls 200;
    // on later streets any bet makes it fold.
    if (chair == 1 && raised && call > 0) {
        act(chair, FOLD, 0, out);
    } else if (chair != 1 && m_street == 2 && m_currentBet == 0 && s.chips > m_options.bet) {
        act(chair, BET, m_options.bet, out);
    } else if (call == 0) {
        act(chair, CHECK, 0, out);
    } else if (call >= s.chips) {
        // toCall is capped at the stack, so reaching this branch means the call takes exactly all
        // the bot's chips.
        act(chair, ALL_IN, s.chips, out);
    } else {
        act(chair, CALL, call, out);
    }
}

// One timer serves both as a bot's thinking pause and as the client's time limit. A client who
// runs out of time loses the hand only if there is something to pay.
void PokerRoom::timedOut(std::vector<RoomFrame>& out) {
    if (m_turn < 0) return;
    if (m_seats[static_cast<size_t>(m_turn)].bot)
        botMove(out);
    else  // the player's time ran out
        act(m_turn, toCall(m_turn) > 0 ? FOLD : CHECK, 0, out);
}

// Gives a returning client the whole table in one frame, while a hand is running or its results
// are showing; in other phases the list is empty. The open turn is not part of it and is sent
// again on kReconnected.
std::vector<RoomFrame> PokerRoom::reconnect() {
    if (m_phase != Phase::Playing && m_phase != Phase::Results) return {};
    m_connected = true;
    MessageBuffer b(1024);
    b.putLong(0);
    b.putInt(0);
    b.putInt(m_options.secondsPerPot);
    b.putShort(0);
    putStatuses(b);
    b.putShort(kChairs);
    for (const Seat& s : m_seats) b.putInt(s.folded ? 1 : s.lastAction);
    putSeats(b);
    putTableState(b, 0, m_phase == Phase::Playing ? 1 : 2);
    b.putShort(0);
    b.putShort(kChairs);
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        // Only the client's own cards are sent. Other players in the hand, folded ones too, appear
        // as two cards of -1, and chairs outside it as an empty list.
        if (s.status != 3)
            putShorts(b, {});
        else if (c == m_myChair)
            putShorts(b, s.hole);
        else
            putShorts(b, {-1, -1});
    }
    putShorts(b, m_board);
    b.putShort(0);
    b.putLong(pot());
    b.putShort(static_cast<int16_t>(m_dealer));
    RoomFrame f = RoomPackets::frame(kRestore, b);
    return {f};
}

}  // namespace devserver
