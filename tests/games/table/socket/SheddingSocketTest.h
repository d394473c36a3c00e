#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "DevServer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/rules/CardId.h"
#include "games/table/CountDownEffect.h"
#include "games/tlmn/TLMNCard.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNThrowsCard.h"
#include "support/TableSocketTest.h"

namespace table_test {

// A shedding game's table on the dev game server (View: its table view on TLMNHand and
// TLMNThrowsCard; Listener: its socket listener) played with touches: four at the table, the
// player and three seeded bots, until the results come. A test gives its game's turn.
template <class View, class Listener>
class SheddingSocketTest : public testsupport::TableSocketTest {
protected:
    using CardSet = cardrules::CardSet;
    using ClientPayload = std::vector<uint8_t>;

    explicit SheddingSocketTest(const char* game) : game(game) {}

    // The table's options: seeded bots that play at once, a start and results of a few seconds.
    devserver::TableOptions tableOptions() const {
        devserver::TableOptions options;
        options.game = game;
        options.room.seed = 10;
        options.room.bots = 3;
        options.room.botSeconds = 0;
        options.room.autoStartSeconds = 2;
        options.room.resultSeconds = 3;
        return options;
    }
    devserver::DevServer& devServer() override { return server; }

    void connect() { TableSocketTest::connect(game, new Listener()); }

    static View* view() { return runningView<View>(); }
    devserver::TableState room() const { return server.tableState("dev-token"); }

    virtual void myTurn() = 0;

    // A touch on a card where no card to its right covers it.
    static void tapCard(TLMNHand* hand, int index) {
        // Cards slide to their places after every change of the hand.
        settle(0.3f);
        TLMNCard* card = hand->getCards()[static_cast<size_t>(index)].get();
        eng::Vec2 at = hand->convertToWorldSpace(card->getPosition());
        // Its top left: the sort button covers the bottom of the first card.
        if (index + 1 < static_cast<int>(hand->getCards().size()))
            at.x -= card->getContentSize().width / 2 - 15;
        at.y += card->getContentSize().height / 2 - 20;
        eng::Director::getInstance()->tap(at);
        settle();
    }
    static void press(eng::MenuItemSprite* button) {
        eng::Director::getInstance()->tapNode(button);
        settle();
    }
    // The button's frame only: what the server answers is then taken one frame at a time.
    static void pressOnce(eng::MenuItemSprite* button) {
        eng::Director::getInstance()->tapNode(button);
        eng::Director::getInstance()->stepFrame(kFrame);
    }
    static std::set<int> asSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }
    static bool onPile(const CardSet& ids) {
        std::set<int> shown;
        for (eng::Node* child : view()->getThrowsCard()->getChildren())
            if (auto* card = dynamic_cast<TLMNCard*>(child)) shown.insert(card->getId());
        return std::all_of(ids.begin(), ids.end(), [&](int id) { return shown.count(id) > 0; });
    }

    // Selects exactly `play` with touches: the first card, then what the suggestion left out,
    // then off again what it added beyond the play.
    void select(TLMNHand* hand, const CardSet& play) {
        tapCard(hand, hand->getCardIndexById(play[0]));
        if (hand->getSelectedIds().size() > 1) ++suggestions;
        for (int id : play)
            if (!hand->isSelected(hand->getCardIndexById(id))) tapCard(hand, hand->getCardIndexById(id));
        for (int id : hand->getSelectedIds())
            if (std::find(play.begin(), play.end(), id) == play.end())
                tapCard(hand, hand->getCardIndexById(id));
        ASSERT_EQ(asSet(hand->getSelectedIds()), asSet(play));
    }

    // Passes with a touch: one empty 3022, then the pass mark. The server's answer may come within
    // the frame of the tap, and a new round that follows it takes the mark down again: then the
    // pile has changed from `last`. With `orResults` the results coming end the wait as well.
    void passWithTouch(TLMNHand* hand, const CardSet& last, bool orResults) {
        const size_t passes = server.countReceived(3022);
        pressOnce(hand->getPassButton());
        ASSERT_TRUE(server.waitForCommand(3022, passes + 1));
        EXPECT_TRUE(framesOf(3022).back().empty());
        ASSERT_TRUE(stepUntil([&] {
            return hand->getChildByTag(TLMNHand::kPassTag) != nullptr ||
                   view()->getThrowsCard()->getLastCardIds() != last ||
                   (orResults && server.countReceived(3400) > results);
        }));
        ++passesMade;
    }

    // Plays `play` from `mine` with touches: one 3021 of the cards in the order selected, then the
    // cards out of the hand and on the pile, where they stay until the hand is over (later plays
    // may already cover them). With `orResults` the results coming end the wait as well.
    void playWithTouch(TLMNHand* hand, const CardSet& mine, const CardSet& play, bool orResults) {
        select(hand, play);
        const std::vector<int> order = hand->getSelectedIds();
        const size_t sentPlays = server.countReceived(3021);
        pressOnce(hand->getPlayButton());
        ASSERT_TRUE(server.waitForCommand(3021, sentPlays + 1));
        ClientPayload expected = {static_cast<uint8_t>(order.size()), 0, static_cast<uint8_t>(order.size())};
        for (int id : order) expected.push_back(static_cast<uint8_t>(id));
        EXPECT_EQ(framesOf(3021).back(), expected);
        ASSERT_TRUE(stepUntil([&] {
            return (hand->getCards().size() == mine.size() - play.size() && onPile(play)) ||
                   (orResults && server.countReceived(3400) > results);
        }));
        ++plays;
    }

    // Plays my turns with touches until the results come; true when they came.
    bool playToResults(int dropAfterPlays = -1) {
        for (int guard = 0; guard < 200; ++guard) {
            const bool ok = stepUntil([&] {
                View* v = view();
                if (server.countReceived(3400) > results) return true;
                // My turn on the server, and the screen has caught up with it: frames come one
                // per frame, so an earlier turn of mine may still be on show.
                const devserver::TableState table = room();
                return v && v->getMyHand() && table.turnChair == table.myChair &&
                       v->getTurnChair() == v->getMyChair() && v->getMyHand()->getPlayButton()->isVisible() &&
                       v->getThrowsCard()->getLastCardIds() == table.lastPlay &&
                       asSet(v->getMyHand()->getCardIds()) == asSet(table.myCards);
            });
            if (!ok) return false;
            if (server.countReceived(3400) > results) {
                ++results;
                return true;
            }
            if (plays == dropAfterPlays) return true;
            myTurn();
        }
        return false;
    }

    // Joins, lets the hand start and waits until `cards` are dealt to me and `dealt` holds.
    void joinAndDeal(
        size_t cards, const std::function<bool()>& dealt = [] { return true; }) {
        connect();
        ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
        sendJoin();
        ASSERT_TRUE(stepUntil([] {
            return view() != nullptr && view()->getMyHand() != nullptr &&
                   view()->getCountDown()->getParent() != nullptr;
        }));
        EXPECT_EQ(view()->getPlayerNum(), 4);
        server.advanceTables(2);
        ASSERT_TRUE(stepUntil([&] {
            return view()->getMyHand()->getCards().size() == cards &&
                   view()->getMyHand()->getSortButton()->isVisible() && dealt();
        }));
        EXPECT_TRUE(view()->isGameRunning());
    }

    // The server drops the connection mid-hand; a new one restores the table as the server has it.
    void dropAndRejoin() {
        server.run("drop");
        ASSERT_TRUE(stepUntil([] { return view() == nullptr; }));
        EXPECT_EQ(Listener::gameController, nullptr);

        connect();
        ASSERT_TRUE(stepUntil([] {
            return view() != nullptr && view()->getMyHand() != nullptr &&
                   !view()->getMyHand()->getCards().empty();
        }));
        View* v = view();
        EXPECT_TRUE(v->isGameRunning());
        EXPECT_EQ(asSet(v->getMyHand()->getCardIds()), asSet(room().myCards));
        EXPECT_EQ(v->getThrowsCard()->getLastCardIds(), room().lastPlay);
        EXPECT_EQ(v->getTurnChair(), room().turnChair);
        EXPECT_TRUE(server.waitForCommand(3002, 2)) << "each join ends by asking for the chat history";
    }

    const char* const game;
    devserver::DevServer server;
    size_t results = 0;
    int plays = 0;
    int passesMade = 0;
    int suggestions = 0;
    bool refused = false;
};

}  // namespace table_test
