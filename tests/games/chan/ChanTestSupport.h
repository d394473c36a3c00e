/*
 * Builds the bodies of the server packets a Chan table receives and gives the fixture that feeds
 * them in. The builders return plain byte vectors, so tests can keep them in tables and deliver
 * them later. A body goes through CPacket and the listener as a received packet would, and the
 * tests read the outcome from view() and from the recorded packets. The field order in a builder
 * is the wire order, so it can't be changed without the reader.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "games/chan/ChanCommandIds.h"
#include "games/chan/ChanControllers.h"
#include "games/chan/ChanView.h"
#include "games/chan/SocketListenerChan.h"
#include "games/table/frame/TableFrameSupport.h"

namespace chan_test {

using disptest::Body;
namespace id = ChanCommandIds;

struct Seat {
    int32_t userId;
    std::string name;
    int64_t money;
};

// A nine-field player record; `full` false writes the first seven (3031).
inline Body& record(Body& b, const Seat& s, bool full = true) {
    // The second long is half the money, so a reader that takes the wrong one of the two shows a
    // wrong amount.
    b.str("first").intv(s.userId).str(s.name).longv(s.money).longv(s.money / 2).intv(6).intv(7);
    if (full) b.intv(8).str("last");
    return b;
}

inline std::vector<char> join(int myChair, int owner, const std::vector<int>& statuses,
                              const std::vector<Seat>& seats) {
    Body b(id::kJoinRoomSuccess);
    // The plain numbers fill fields the tests don't look at; they must stay, or the fields behind
    // them would shift.
    b.byte(myChair).byte(1).byte(2).byte(3).longv(5000).byte(owner).intv(11).intv(12).byte(13);
    b.byteList(statuses);
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s);
    return b.intv(99).boolean(true).byte(0).byteList({1, 2});
}

inline std::vector<char> match(int myChair, const std::vector<Seat>& seats,
                               const std::vector<int>& statuses) {
    // Unlike the join, the seats come before the statuses and the records are the short ones.
    Body b(id::kUpdateMatch);
    b.intv(1).byte(myChair).byte(0).byte(0).byte(0);
    b.shortv(static_cast<int>(seats.size()));
    for (const Seat& s : seats) record(b, s, false);
    b.byteList(statuses).byteList({1, 0});
    return b.longv(77);
}

inline std::vector<char> newUser(int chair, const Seat& s) {
    // Written out and not through record(), because here the user id comes first and the chair
    // stands between the record's last fields.
    Body b(id::kNewUserJoin);
    b.intv(s.userId).str("first").str(s.name).longv(s.money).longv(0).intv(6).intv(7).byte(chair).intv(8);
    return b.str("last").byte(0);
}

inline std::vector<char> viewerTakes(int chair, const Seat& s) {
    Body b(id::kNewViewTakeChair);
    b.byte(chair).byte(0).byte(0);
    record(b, s);
    return b.byte(0);
}

inline std::vector<char> gameStart(int picker, int seconds) {
    return Body(id::kNotifyGameStart).byteList({1, 1, 0, 0}).byte(picker).byte(seconds);
}

inline std::vector<char> myCards(const std::vector<int>& cards) {
    return Body(id::kNotifyUpdateMyCard).byteList(cards).byte(0);
}

inline std::vector<char> bocCai(int card, int firstChair) {
    return Body(id::kBocCai).byte(card).byte(firstChair);
}

inline std::vector<char> turn(int chair, int seconds, bool mayEat, bool mayChiu) {
    return Body(id::kNotifyChangeTurn).byte(chair).byte(seconds).boolean(mayEat).boolean(mayChiu);
}

inline std::vector<char> throwCard(int thrower, int receiver, int card, int code) {
    // The card goes to the receiver's row, while the code speaks of the thrower.
    return Body(id::kThrowCard).byte(thrower).byte(receiver).byte(card).byte(code);
}

inline std::vector<char> eat(int source, int eater, int eaten, int hand, int seconds, int code) {
    // Source is the chair whose row gives up the eaten card; hand is the card the eater lays with
    // it.
    return Body(id::kGetCard).byte(source).byte(eater).byte(eaten).byte(hand).byte(seconds).byte(code);
}

inline std::vector<char> draw(int chair, int card, int seconds) {
    return Body(id::kBocLoc).byte(chair).byte(0).byte(card).byte(seconds).boolean(false);
}

inline std::vector<char> userExit(int chair) {
    // The chair is the second byte, after a filler.
    return Body(id::kUserExitRoom).byte(0).byte(chair).str("bye");
}

inline std::vector<char> kick(int chair, int reason) {
    return Body(id::kKickFromRoom).byte(chair).byte(reason);
}

inline std::vector<char> empty(int command) {
    return Body(command);
}

// A Chan table driven through its listener on a clean module and director; the packets the
// table sends are recorded.
class ChanTest : public table_test::TableTest {
protected:
    void SetUp() override {
        ModuleState::resetForTests();
        TableTest::SetUp();
    }
    void TearDown() override {
        // Module state goes before the base teardown, while what the base set up still stands.
        ModuleState::resetForTests();
        TableTest::TearDown();
    }

    void feed(const std::vector<char>& body) {
        // The packet lives for this call alone, so nothing may keep a pointer to it. The header is
        // parsed before the listener sees it.
        CPacket p(body.data(), static_cast<int>(body.size()));
        p.parseHeader();
        listener.onReceived(&p);
    }
    // Feeds, then lets one frame pass.
    void deliver(const std::vector<char>& body) {
        feed(body);
        frame();
    }

    ChanView* view() const {
        // Asked anew on each call, so it turns null as soon as the controller is gone.
        ChanControllers* c = SocketListenerChan::controller();
        return c ? c->getChanView() : nullptr;
    }
    std::vector<uint8_t> payloadOf(int command) const {
        // Gives the first match. An empty result can also mean nothing was sent, so pair it with
        // sentCount().
        for (const auto& s : sent)
            if (s.command == command) return s.payload;
        return {};
    }
    size_t sentCount(int command) const {
        size_t n = 0;
        for (const auto& s : sent) n += s.command == command;
        return n;
    }

    SocketListenerChan listener;
};

}  // namespace chan_test
