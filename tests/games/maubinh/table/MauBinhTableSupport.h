#pragma once

#include <string>
#include <vector>

#include "com/security/model/ModuleState.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "games/maubinh/BinhController.h"
#include "games/maubinh/BinhGameView.h"
#include "games/maubinh/BinhOwnerDeck.h"
#include "games/maubinh/SocketListenerMB.h"
#include "games/maubinh/rules/MBPlayerCardLogic.h"
#include "games/table/frame/ListenerTableTest.h"
#include "games/table/frame/TableFrameSupport.h"

namespace mb_test {

using disptest::Body;

// Card ids by number (2 to 14) and suit (1 spade, 2 club, 3 diamond, 4 heart).
constexpr int card(int number, int suit) {
    return (number - 2) * 4 + suit - 1;
}

// Slot order: chi 3, chi 2, chi 1. Valid, four nines in chi 2, a straight flush in chi 1.
inline std::vector<int> fourNinesHand() {
    return {card(2, 1), card(3, 2),  card(5, 3),  card(9, 1),  card(9, 2),  card(9, 3), card(9, 4),
            card(4, 4), card(10, 4), card(11, 4), card(12, 4), card(13, 4), card(14, 4)};
}
// Valid, pairs only: no bonus.
inline std::vector<int> plainHand() {
    return {card(2, 1),  card(3, 2),  card(5, 3),  card(6, 1),  card(6, 2),  card(7, 1), card(8, 2),
            card(10, 3), card(13, 1), card(13, 2), card(12, 1), card(11, 2), card(4, 1)};
}

// The order a seat shows a hand in: each chi sorted for display.
inline std::vector<int> displayOrder(const std::vector<int>& ids) {
    MBPlayerCardLogic hand;
    for (int id : ids) {
        MBGroupCardLogic one;
        one.AddCardByID(id);
        hand.AddGroupCard(one);
    }
    hand.SapXepTruocSoBai();
    return hand.ids();
}

// 3005 with my chair, statuses and the four chairs' players (user id -1 for nobody).
inline std::vector<char> joinBody(int myChair, const std::vector<int>& statuses,
                                  const std::vector<int>& userIds, int32_t ownerUserId) {
    Body b(3005);
    b.byte(myChair).byte(0).byte(0).byte(0).longv(500).byte(0).intv(0).intv(2).byte(0);
    b.byteList(statuses);
    b.shortv(static_cast<int>(userIds.size()));
    for (int32_t id : userIds)
        b.str("")
            .intv(id)
            .str(id < 0 ? "" : "P" + std::to_string(id))
            .longv(100000)
            .longv(0)
            .intv(0)
            .intv(0)
            .intv(1)
            .str("");
    b.intv(ownerUserId).boolean(false).byte(0).byteList({});
    return b;
}

inline std::vector<char> startBody(const std::vector<int>& ids, const std::vector<bool>& playing,
                                   int seconds = 60) {
    Body b(3014);
    b.byteList(ids).intv(0).intv(seconds).shortv(static_cast<int>(playing.size()));
    for (bool p : playing) b.boolean(p);
    return b;
}

inline std::vector<char> compareBody(int64_t money, int chi, int a, int b, int outcome) {
    return Body(3019).longv(money).byte(chi).byte(a).byte(b).byte(outcome & 0xFF);
}

// A clean module with a running scene; frames go to the listener as the socket delivers them.
class MauBinhTableTest : public table_test::ListenerTableTest<SocketListenerMB> {
protected:
    void SetUp() override {
        TableTest::SetUp();
        for (const char* sheet : {"quorbelingame0", "quorbelingame1", "quorbelingame3"})
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }

    BinhGameView* view() const { return table_test::runningView<BinhGameView>(); }
    static BinhController* controller() { return SocketListenerMB::controller(); }
    BinhOwnerDeck* own() const { return view() ? view()->getOwnDeck() : nullptr; }

    // Joins as chair 0 with four players, the hand dealt with `ids` and the deal landed.
    void dealt(const std::vector<int>& ids = fourNinesHand()) {
        deliver(joinBody(0, {1, 1, 1, 1}, {11, 12, 13, 14}, 11));
        advance(0.6f);
        deliver(startBody(ids, {true, true, true, true}));
        advance(2.5f);
        sent.clear();
    }
};

}  // namespace mb_test
