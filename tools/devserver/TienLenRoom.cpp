#include "TienLenRoom.h"

#include <algorithm>
#include <limits>

#include "TienLenBot.h"
#include "games/tlmn/rules/TLMNRule.h"

namespace devserver {
namespace {

using cardrules::CardSet;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// bet × k, held at the int64 range instead of wrapping.
int64_t scaled(int64_t bet, int64_t k) {
    if (bet <= 0 || k <= 0) return 0;
    return bet > kMax / k ? kMax : bet * k;
}

int64_t saturatingAdd(int64_t a, int64_t b) {
    return b > 0 && a > kMax - b ? kMax : a + b;
}

// What a chop takes from the chopped player: each 2 by its colour, or a cut bomb whole.
int64_t chopValue(const CardSet& chopped, int64_t bet) {
    if (!TienLenBot::isTwos(chopped)) return scaled(bet, 4);
    int64_t units = 0;
    for (int id : chopped) units += cardrules::cardSuit(id) >= 3 ? 2 : 1;  // diamonds and hearts count double
    return scaled(bet, units);
}

}  // namespace

TienLenRoom::TienLenRoom(TienLenRoomOptions options)
    : SheddingRoom(options.seed), m_options(std::move(options)) {
    seatPlayers(m_options.client, m_options.bots, "Bot ", 3000000000LL, 1);
}

bool TienLenRoom::winLose() const {
    return m_options.game != "TienLenTT";
}

TableSnapshot TienLenRoom::snapshot() const {
    TableSnapshot t = baseSnapshot(m_options.turnSeconds);
    t.winLoseFlag = winLose();
    return t;
}

std::vector<RoomFrame> TienLenRoom::onClientFrame(int16_t command, const std::vector<char>& payload) {
    std::vector<RoomFrame> out;
    if (m_phase == Phase::Closed) return out;
    // Besides the shared requests only a chat line has an answer (3400 keep-connect and 3059,
    // the view request before a hand, need none).
    if (!commonRequest(command, payload, "the leader of a round cannot pass", out) && command == kChatLine) {
        // The table hears the player's line; one that is no readable line is dropped.
        std::string text;
        if (RoomPackets::readChat(payload, text))
            out.push_back(
                RoomPackets::chatLine(m_myChair, m_options.client.name, text, m_options.client.userId));
    }
    runDue(out);
    return out;
}

void TienLenRoom::judge(const CardSet& ids, std::vector<RoomFrame>& out) {
    const int code = TLMNRule::CheckValidCard(m_lastPlay, ids);
    if (code == TLMNRule::ALLOWED || code == TLMNRule::CUT_TWO)
        applyPlay(m_myChair, ids, out);
    else
        refuse(kPlay, std::string("play refused: ") + TLMNRule::messageKey(code), out);
}

CardSet TienLenRoom::botPlay(const CardSet& hand, const CardSet& lastPlay) {
    return TienLenBot::choosePlay(hand, lastPlay);
}

void TienLenRoom::startHand(std::vector<RoomFrame>& out) {
    if (playerCount() < 2) return;
    for (Seat& s : m_seats) s.rank = 0;
    std::array<bool, kChairs> playing{};
    const int leader = deal(kHandSize, playing);
    ++m_hands;
    m_phase = Phase::Playing;
    m_finished = 0;
    m_lastPlay.clear();
    m_lastPlayer = -1;
    m_handPlays.clear();
    out.push_back(RoomPackets::handStarted(playing, leader, m_options.turnSeconds));
    out.push_back(RoomPackets::myCards(m_seats[static_cast<size_t>(m_myChair)].cards));
    beginTurn(leader, true, out);
}

int TienLenRoom::nextActive(int from) const {
    for (int k = 1; k <= kChairs; ++k) {
        const int c = (from + k) % kChairs;
        const Seat& s = m_seats[static_cast<size_t>(c)];
        if (inHand(c) && !s.cards.empty() && !s.passed) return c;
    }
    return -1;
}

int TienLenRoom::nextWithCards(int from) const {
    for (int k = 1; k <= kChairs; ++k) {
        const int c = (from + k) % kChairs;
        if (inHand(c) && !m_seats[static_cast<size_t>(c)].cards.empty()) return c;
    }
    return -1;
}

void TienLenRoom::applyPlay(int chair, const CardSet& ids, std::vector<RoomFrame>& out) {
    Seat& s = m_seats[static_cast<size_t>(chair)];
    for (int id : ids) s.cards.erase(std::find(s.cards.begin(), s.cards.end(), id));
    out.push_back(RoomPackets::play(ids, chair));

    const bool chop = !m_lastPlay.empty() && m_lastPlayer >= 0 && TienLenBot::isBomb(ids) &&
                      (TienLenBot::isTwos(m_lastPlay) || TienLenBot::isBomb(m_lastPlay));
    if (chop) {
        const int64_t moved = transfer(m_lastPlayer, chair, chopValue(m_lastPlay, m_options.bet));
        out.push_back(RoomPackets::chop(moved, chair, m_lastPlayer, -moved));
    }
    m_lastPlay = ids;
    m_lastPlayer = chair;
    m_handPlays.emplace_back(chair, ids);

    if (s.cards.empty()) {
        s.rank = ++m_finished;
        int holding = 0;
        for (int c = 0; c < kChairs; ++c) holding += inHand(c) && !cards(c).empty() ? 1 : 0;
        if (winLose() || holding <= 1) {
            finishHand(out);
            return;
        }
        const int next = nextActive(chair);
        if (next < 0)
            beginTurn(nextWithCards(chair), true, out);
        else
            beginTurn(next, false, out);
        return;
    }
    const int next = nextActive(chair);
    if (next < 0 || next == chair)
        beginTurn(chair, true, out);
    else
        beginTurn(next, false, out);
}

void TienLenRoom::applyPass(int chair, std::vector<RoomFrame>& out) {
    m_seats[static_cast<size_t>(chair)].passed = true;
    out.push_back(RoomPackets::pass(chair));
    const int next = nextActive(chair);
    if (next < 0) {
        // Everyone still holding cards passed on the play of a player who went out.
        beginTurn(nextWithCards(m_lastPlayer), true, out);
    } else {
        beginTurn(next, next == m_lastPlayer, out);
    }
}

// Between hands the table's seats and statuses, which clear the last hand's marks.
void TienLenRoom::handOver(std::vector<RoomFrame>& out) {
    if (m_connected && !m_leaveAfterHand) out.push_back(RoomPackets::tableUpdate(snapshot()));
}

void TienLenRoom::finishHand(std::vector<RoomFrame>& out) {
    // Those still holding cards: fewer cards place higher, then the order of play.
    std::vector<int> holders;
    for (int k = 1; k <= kChairs; ++k) {
        const int c = (m_lastPlayer + k) % kChairs;
        if (inHand(c) && !cards(c).empty()) holders.push_back(c);
    }
    std::stable_sort(holders.begin(), holders.end(),
                     [&](int a, int b) { return cards(a).size() < cards(b).size(); });
    for (int c : holders) m_seats[static_cast<size_t>(c)].rank = ++m_finished;
    for (int c = 0; c < kChairs; ++c)
        if (inHand(c) && !cards(c).empty()) out.push_back(RoomPackets::remainingCards(c, cards(c)));

    // What each place is owed: counting cards, every loser pays per card left to the winner;
    // by ranks, the places above the middle gain what those below it lose.
    const int players = m_finished;
    std::array<int64_t, kChairs> due{};
    for (int c = 0; c < kChairs; ++c) {
        if (!inHand(c)) continue;
        const Seat& s = m_seats[static_cast<size_t>(c)];
        // Signed, in bets.
        const int64_t units =
            winLose() ? (s.rank == 1 ? 0 : -static_cast<int64_t>(s.cards.size())) : players + 1 - 2 * s.rank;
        due[static_cast<size_t>(c)] =
            units < 0 ? -scaled(m_options.bet, -units) : scaled(m_options.bet, units);
    }
    if (winLose()) {
        int64_t pot = 0;
        for (int64_t d : due) pot = saturatingAdd(pot, d < 0 ? -d : 0);
        for (int c = 0; c < kChairs; ++c)
            if (inHand(c) && m_seats[static_cast<size_t>(c)].rank == 1) due[static_cast<size_t>(c)] = pot;
    }

    // Losers pay what they hold at most; the pot goes to the winners by place.
    std::array<int64_t, kChairs> money{};
    int64_t pot = 0;
    for (int c = 0; c < kChairs; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (due[i] >= 0) continue;
        Seat& s = m_seats[i];
        const int64_t paid = std::min(-due[i], std::max<int64_t>(s.player.gold, 0));
        s.player.gold -= paid;
        money[i] = -paid;
        pot += paid;
    }
    for (int place = 1; place <= players; ++place) {
        for (int c = 0; c < kChairs; ++c) {
            const size_t i = static_cast<size_t>(c);
            Seat& s = m_seats[i];
            if (!inHand(c) || s.rank != place || due[i] <= 0) continue;
            int64_t got = std::min(due[i], pot);
            got = std::min(got, kMax - std::max<int64_t>(s.player.gold, 0));
            s.player.gold += got;
            money[i] = got;
            pot -= got;
        }
    }
    PerChair ranks{};
    for (int c = 0; c < kChairs; ++c) {
        const Seat& s = m_seats[static_cast<size_t>(c)];
        ranks[static_cast<size_t>(c)] = inHand(c) ? s.rank : kNotPlaying;
        if (inHand(c) && s.rank == 1) m_nextLeader = c;
    }
    out.push_back(RoomPackets::results(money, ranks, {}));
    m_phase = Phase::Results;
    m_turn = -1;
    m_due = m_options.resultSeconds;
}

}  // namespace devserver
