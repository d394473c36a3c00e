/*
 * Sends touches through the director to one poker card and compares the callbacks that arrive with
 * the expected steps. A recorder object stands in for the card's owner and logs each callback by
 * name, so a row can state the whole sequence, or none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "games/poker/PokerCard.h"
#include "games/table/frame/TableFrameSupport.h"

namespace {

// Derives from Ref because the card's callbacks are member pointers called on a target object.
class Recorder : public eng::Ref {
public:
    void began(eng::Node*, eng::Touch*) { seen.push_back("began"); }
    void moved(eng::Node*, eng::Touch*) { seen.push_back("moved"); }
    void ended(eng::Node*, eng::Touch*) { seen.push_back("ended"); }
    std::vector<std::string> seen;
};

class PokerCardTouchTest : public table_test::TableTest {};

// A card with touch on takes a touch that begins on it and reports the touch's steps; one that
// begins off it, or any touch while touch is off, is not its own.
TEST_F(PokerCardTouchTest, TouchesOnTheCardReachItsCallbacks) {
    eng::RefPtr<Recorder> recorder(new Recorder());
    recorder->release();
    PokerCard* card = PokerCard::create(5, 2);
    card->setPosition(400, 300);  // 63 x 84 about its centre
    scene->addChild(card);
    card->setCardTouchCallback(recorder.get(), static_cast<PokerCard::SEL_CardTouch>(&Recorder::began),
                               static_cast<PokerCard::SEL_CardTouch>(&Recorder::moved),
                               static_cast<PokerCard::SEL_CardTouch>(&Recorder::ended));
    struct Row {
        const char* name;
        bool touchOn;
        eng::Vec2 at;
        std::vector<std::string> seen;
    };
    // At (400, 300) the card spans x 368.5 to 431.5 and y 258 to 342. So (420, 330) is inside,
    // while (440, 300) lies 8.5 past the right edge.
    const Row rows[] = {
        {"off", false, {400, 300}, {}},
        {"on the card", true, {420, 330}, {"began", "moved", "ended"}},
        {"beside it", true, {440, 300}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        recorder->seen.clear();
        card->setTouchEnabled(r.touchOn);
        director()->touchBegan(1, r.at);
        director()->touchMoved(1, r.at + eng::Vec2(2, 0));
        director()->touchEnded(1, r.at + eng::Vec2(2, 0));
        frame();
        EXPECT_EQ(recorder->seen, r.seen);
    }
    // The last row left touch enabled, so the silence below comes from removing the listener
    // alone.
    card->removeListener();
    recorder->seen.clear();
    director()->touchBegan(1, {400, 300});
    director()->touchEnded(1, {400, 300});
    EXPECT_TRUE(recorder->seen.empty());
}

}  // namespace
