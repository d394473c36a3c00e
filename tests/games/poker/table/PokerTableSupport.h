/*
 * Builds the bodies of poker packets and the fixture that hands them to the table's listener. A
 * builder starts a Body with its command number and appends the fields in wire order, so the order
 * of the chained calls is the packet layout, and moving one call shifts what the reader gets after
 * it. Seats, pots and shown cards are plain structs for the tests to fill in. The fixture keeps no
 * table state of its own: view and controller are looked up at the moment of asking, so they
 * follow a table that is opened, reset or closed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "engine/scene/Scene.h"
#include "games/poker/PockerView.h"
#include "games/poker/PokerController.h"
#include "games/poker/SocketListenerPoker.h"
#include "games/table/frame/ListenerTableTest.h"
#include "games/table/frame/TableFrameSupport.h"
#include "support/GamePacketFixtures.h"

namespace poker_test {

using gamepackets::Body;
using Ids = std::vector<int>;

// A chair's occupant as the packets carry it. The default stack is the base for the tests' money
// checks, such as 100000 - 200 after a bet of 200.
struct Seat {
    int32_t userId;  // -1: empty
    std::string name;
    int64_t chips = 100000;
};

// The five chairs: Me (user 11) in chair `mine`, the others as given by chair.
inline std::vector<Seat> seats(const std::vector<Seat>& byChair) {
    std::vector<Seat> out(byChair);
    // Pads a short list with empty chairs: two players become five entries, the last three with id
    // -1. Entries beyond kChairs would be cut off.
    out.resize(PokerController::kChairs, Seat{-1, ""});
    return out;
}

// 3005: my chair, owner chair, bet, the statuses and the players by chair.
inline std::vector<char> joinBody(int myChair, const std::vector<int>& statuses,
                                  const std::vector<Seat>& players, int64_t bet = 200, int ownerChair = 0) {
    Body b(3005);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(bet).byte(ownerChair).intv(0).intv(7).byte(0);
    b.byteList(statuses);
    // The count includes the empty chairs, so a list made by seats() sends 5 even with one player
    // in it.
    b.shortv(static_cast<int>(players.size()));
    for (const Seat& s : players) gamepackets::player(b, s.userId, s.name, s.chips, 900000);
    // Sends the id found in chair 0, whoever sits there. An empty list sends 0 instead of reading
    // players[0].
    b.intv(players.empty() ? 0 : players[0].userId).boolean(false).byte(0).byteList({});
    return b;
}

// 3014: the receiver's hole cards, dealer and blinds, who is in the hand, the start states.
inline std::vector<char> startBody(const Ids& hole, int dealer, int sb, int bb, int32_t small, int32_t big,
                                   const std::vector<bool>& inHand, const Ids& states = {}) {
    Body b(3014);
    gamepackets::intList(b, std::vector<int32_t>(hole.begin(), hole.end()));
    b.shortv(dealer).shortv(sb).shortv(bb).intv(small).intv(big);
    gamepackets::boolList(b, inHand);
    // Without given states one zero goes out per entry of inHand, so both lists are equally long:
    // three flags give {0, 0, 0}.
    gamepackets::shortList(b, states.empty() ? Ids(inHand.size(), 0) : states);
    return b;
}

// 3019 as the table receives it, with the acting chair in front. The 3019 the client sends has no
// chair, just the action and the money.
inline std::vector<char> actionBody(int chair, int action, int32_t money) {
    Body b(3019);
    b.shortv(chair).shortv(action).intv(money);
    return b;
}

// 3024: whose turn it is and what may be done. `flags` is indexed by action tag, so {1, 0, 1}
// allows tags 0 and 2.
inline std::vector<char> turnBody(int chair, int seconds, int32_t call, int32_t minBet, const Ids& flags,
                                  int preselected = -1, int64_t allIn = 0, int64_t maxBet = 0) {
    Body b(3024);
    b.shortv(chair).intv(seconds).intv(call).intv(minBet);
    gamepackets::shortList(b, flags);
    // The wire order differs from the parameters: maxBet goes out before allIn. The 300 is the
    // half pot that the slider test relies on.
    b.shortv(preselected).longv(300).longv(400).longv(maxBet).longv(allIn);
    return b;
}

// 3022: just the cards this street adds, three for street 2 and one each for streets 3 and 4.
inline std::vector<char> streetBody(int street, const Ids& cards) {
    Body b(3022);
    b.shortv(street);
    return gamepackets::shortList(b, cards);
}

// 3031: the pot total, which also makes the table gather the bets lying in front of the seats.
inline std::vector<char> potBody(int64_t pot) {
    Body b(3031);
    b.longv(pot);
    return b;
}

// 3023 and 3032 share this layout, hence the command as a parameter.
inline std::vector<char> offerBody(int command, int32_t min, int32_t max, int64_t gold, int autoTopUp,
                                   int chair) {
    Body b(command);
    b.intv(min).intv(max).longv(gold).byte(autoTopUp).shortv(chair);
    return b;
}

// One player's share of a pot: `money` is what this pot pays, `chips` the stack afterwards, `best`
// the winning cards, which may be empty.
struct Winner {
    int chair;
    int64_t money;
    int64_t chips;
    Ids best;
};

// The place in the list decides the payout order: the table pays the last entry first.
struct Pot {
    int kind;
    int64_t amount;
    int index;
    std::vector<Winner> winners;
    Ids kickers;
};

// Appends the pots to `b` and returns it for chaining. The reconnection form leaves out amount,
// index and kickers, so the flag has to match the command: true for 3900, false for 3021 and 3100.
inline Body& pots(Body& b, const std::vector<Pot>& list, bool reconnection) {
    b.shortv(static_cast<int>(list.size()));
    for (const Pot& p : list) {
        b.shortv(p.kind);
        if (!reconnection) b.longv(p.amount).shortv(p.index);
        b.shortv(static_cast<int>(p.winners.size()));
        for (const Winner& w : p.winners)
            gamepackets::shortList(b.shortv(w.chair).longv(w.money).longv(w.chips), w.best);
        if (!reconnection) gamepackets::shortList(b, p.kickers);
    }
    return b;
}

struct Shown {
    int chair, card1, card2;
};

// 3021: the pots, the shown hole cards, the board and the chips by chair.
inline std::vector<char> summaryBody(int64_t total, int secondsPerPot, const std::vector<Pot>& list,
                                     const std::vector<Shown>& shown, const Ids& board,
                                     const std::vector<int64_t>& chips) {
    Body b(3021);
    b.longv(total).intv(0).intv(secondsPerPot);
    pots(b, list, false);
    b.shortv(static_cast<int>(shown.size()));
    for (const Shown& s : shown) b.shortv(s.chair).shortv(s.card1).shortv(s.card2);
    gamepackets::shortList(b, board);
    return gamepackets::longList(b, chips);
}

// 3100: a watcher's view of the hand.
inline std::vector<char> viewInfoBody(int64_t total, int summaryTime, int secondsPerPot,
                                      const std::vector<Pot>& list, int phase, int64_t currentPot,
                                      const std::vector<bool>& holds, const Ids& actions,
                                      const std::vector<Ids>& hole, const Ids& board, int dealer) {
    Body b(3100);
    b.longv(total).intv(summaryTime).intv(secondsPerPot);
    pots(b, list, false);
    b.byte(phase).intv(0).longv(currentPot);
    gamepackets::boolList(b, holds);
    gamepackets::shortList(b, actions);
    // One zero per entry of `holds` keeps the two lists equally long.
    gamepackets::longList(b, std::vector<int64_t>(holds.size(), 0));
    b.shortv(static_cast<int>(hole.size()));
    // A chair without cards still sends an empty list, so that the position keeps telling the
    // chair.
    for (const Ids& h : hole) gamepackets::shortList(b, h);
    gamepackets::shortList(b, board);
    b.shortv(dealer);
    return b;
}

// 3900: the table after a reconnection.
inline std::vector<char> reconnectBody(int myChair, const std::vector<int>& statuses,
                                       const std::vector<Seat>& players, int phase, const Ids& actions,
                                       const std::vector<Ids>& hole, const Ids& board, int64_t currentPot,
                                       int dealer, int error = 0) {
    Body b(3900, error);
    b.longv(0).intv(0).intv(3);
    pots(b, {}, true);
    b.byteList(statuses);
    gamepackets::intList(b, std::vector<int32_t>(actions.begin(), actions.end()));
    b.shortv(static_cast<int>(players.size()));
    for (const Seat& s : players) gamepackets::player(b, s.userId, s.name, s.chips, 900000);
    b.byte(0).longv(200).intv(7);
    // The own chair comes after the players here, while 3005 has it as the first field.
    b.byte(phase).byte(0).byte(0).byte(0).byte(myChair);
    gamepackets::boolList(b, {});
    b.shortv(static_cast<int>(hole.size()));
    for (const Ids& h : hole) gamepackets::shortList(b, h);
    gamepackets::shortList(b, board);
    gamepackets::longList(b, {});
    b.longv(currentPot).shortv(dealer);
    return b;
}

// The module reset, a running scene under the director, the Poker listener, and the packets sent
// and sounds played recorded. Frames go to the listener as the socket delivers them.
class PokerTableTest : public table_test::ListenerTableTest<SocketListenerPoker> {
protected:
    // The identity is set after the base setup, so user 11 is in place before a test delivers its
    // first packet.
    void SetUp() override {
        TableTest::SetUp();
        UserVO::userId = 11;
        UserVO::name = "Me";
    }

    PockerView* view() const { return table_test::runningView<PockerView>(); }
    PokerController* controller() const { return SocketListenerPoker::controller(); }

    // Me in chair 0 with Binh and An in chairs 1 and 2, all seated.
    void joinThree(int myChair = 0) {
        // Swaps Me into the wanted chair: for 2, An moves to chair 0 and Binh stays in 1. The
        // chair must be 0 to 2, as the statuses below mark just those as taken.
        std::vector<Seat> p = seats({{11, "Me"}, {12, "Binh"}, {13, "An"}});
        std::swap(p[0], p[static_cast<size_t>(myChair)]);
        deliver(joinBody(myChair, {1, 1, 1, 0, 0}, p));
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_NE(view(), nullptr);
    }
};

}  // namespace poker_test
