/*
 * Builds Ba Cay server packets and a fixture that plays them into a listener, for the table and
 * screen tests. The builders write fields in the exact order the client reads them, so a field
 * added, dropped or swapped shifts everything after it. BaCayTableTest seats four players with a
 * join followed by the room info, and dealFour adds the start and the opening of the betting on
 * top.
 */
#pragma once

#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/bacay/BaCayController.h"
#include "games/bacay/BaCayDeck.h"
#include "games/bacay/BaCayGameView.h"
#include "games/bacay/SocketListenerBaCay.h"
#include "games/table/frame/ListenerTableTest.h"
#include "games/table/frame/TableFrameSupport.h"

namespace bacay_test {

using disptest::Body;

inline void loadTableSheets() {
    for (const char* sheet : {"quorbelingame0", "quorbelingame2", "quorbelingame3", "quorbelingame4"})
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

// One player record as it appears in 3005 and 3900. 3004 uses another order, with the user id
// first. Returns the same body so that calls can be chained.
inline Body& record(Body& b, int32_t userId, const std::string& name, int64_t gold) {
    return b.str("").intv(userId).str(name).longv(gold).longv(gold).intv(0).intv(0).intv(1).str("");
}

// The chair is the position in the list, not a field.
struct Seat {
    int32_t userId;  // -1: empty
    std::string name;
    int64_t gold;
};

// 3005: my chair, statuses and players by chair.
inline Body joinBody(int myChair, const std::vector<int>& statuses, const std::vector<Seat>& seats) {
    Body b(3005);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(1000).byte(0).intv(0).intv(7).byte(0);
    // Statuses and seats carry separate counts, so a test may pass six statuses and fewer seats.
    b.byteList(statuses);
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s.userId, s.name, s.gold);
    b.intv(0).boolean(false).byte(0).byteList({});
    return b;
}

// 3309 with maximum before minimum.
inline Body roomInfo(int banker, int32_t minimum, int32_t maximum, int32_t cap, int32_t stake, int tax,
                     int divisor, const std::vector<int64_t>& levels) {
    Body b(3309);
    // The mask keeps a negative divisor within one byte: -2 is written as 254.
    b.intv(maximum).intv(minimum).intv(cap).intv(stake).byte(banker).byte(tax).byte(divisor & 0xFF).byte(0);
    b.byte(static_cast<int>(levels.size()));
    for (int64_t l : levels) b.longv(l);
    return b;
}

inline Body startBody(const std::vector<bool>& playing, int32_t cap) {
    Body b(3014);
    b.intv(0).intv(0).intv(0).shortv(static_cast<int>(playing.size()));
    for (bool p : playing) b.boolean(p);
    return b.intv(cap);
}

inline Body resultBody(int chickenWinner, int64_t pot, int banker, int64_t bankerAmount, int badge,
                       int points, const std::vector<st_BaCayGameResult>& rows) {
    Body b(3312);
    b.byte(chickenWinner).longv(pot).byte(banker).longv(bankerAmount).byte(badge).intv(points).byte(0);
    b.byte(static_cast<int>(rows.size()));
    // Amount goes before points here, while the initialisers give points first: {0, true, 6,
    // 10000, 2} is 6 points and an amount of 10000.
    for (const auto& r : rows)
        b.byte(r.chair).boolean(r.won).longv(r.amount).intv(r.points).byte(r.multiplier);
    return b;
}

// The module reset, the table pictures loaded, a listener, the packets sent and sounds recorded.
class BaCayTableTest : public table_test::ListenerTableTest<SocketListenerBaCay> {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadTableSheets();
        // Matches the id that sitFour gives to chair 0.
        UserVO::userId = 11;
        UserVO::name = "Me";
    }

    BaCayGameView* view() const { return table_test::runningView<BaCayGameView>(); }
    BaCayController* controller() const { return SocketListenerBaCay::controller(); }
    // Null both without a table and for an empty chair.
    BaCayDeck* seat(int chair) const { return view() ? view()->getPlayerByChair(chair) : nullptr; }

    // Me in chair 0 with Binh (1), Chi (2) and Dung (3); the banker is `banker`.
    void sitFour(int banker = 3, int64_t myGold = 1000000) {
        deliver(
            joinBody(0, {1, 1, 1, 1, 0, 0},
                     {{11, "Me", myGold}, {12, "Binh", 500000}, {13, "Chi", 500000}, {14, "Dung", 900000}}));
        // Bets run from 1000 to 20000, the stake is 500, the tax 5 percent, and the side-bet
        // levels are 2000 and 5000.
        deliver(roomInfo(banker, 1000, 20000, 100000, 500, 5, 3, {2000, 5000}));
    }
    // The hand dealt to the four and the betting opened.
    void dealFour(int banker = 3, int64_t myGold = 1000000) {
        sitFour(banker, myGold);
        deliver(startBody({true, true, true, true, false, false}, 100000));
        deliver(Body(3305).intv(15));
        // Tests then see just the packets their own actions cause.
        sent.clear();
    }
};

}  // namespace bacay_test
