/*
 * Checks how the Ba Cay table looks and times its effects, in cases that need little play. Some
 * tests build a view, a bet bar or a card directly and read back node positions, sprite names and
 * flags. The payout test instead feeds packet bodies to a listener and moves the clock with
 * advance(), comparing sound counts and visible chips on either side of a delay. Nodes are found
 * by walking the scene tree, so sprite display names act as the link between the game code and
 * these checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/test/SceneDump.h"
#include "games/bacaynguhanh/BCNH_BetView.h"
#include "games/bacaynguhanh/BCNH_ChipBtn.h"
#include "games/bacaynguhanh/BCNH_GameView.h"
#include "games/bacaynguhanh/BCNH_HistoryItem.h"
#include "games/bacaynguhanh/BCNH_SlotItem.h"
#include "games/bacaynguhanh/BCNH_SlotItemDelegate.h"
#include "games/bacaynguhanh/BaCayNguHanhCard.h"
#include "games/bacaynguhanh/BaCayNguHanhCommandIds.h"
#include "games/bacaynguhanh/Hu_PopupTrunghu.h"
#include "games/bacaynguhanh/SocketListenerBaCayNguHanh.h"
#include "games/bacaynguhanh/st_BCNHHistory.h"
#include "games/baucua/table/DoorTableSupport.h"

using namespace doortable;
namespace ids = BaCayNguHanhCommandIds;

namespace {

class BaCayNguHanhLookTest : public DoorTableTest {
protected:
    // rfind with position 0 can match at the start of the name alone, so this is a prefix test.
    // The bool result is added as 0 or 1.
    int visibleSprites(const std::string& prefix) const {
        int n = 0;
        for (eng::Sprite* s : eng::findAllOfType<eng::Sprite>(director()->getRunningScene()))
            n += s->isVisible() && s->getDisplayName().rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(BaCayNguHanhLookTest, WideScreensGetTheSideArtAndARaisedBoard) {
    // Row order matters: the 1280 row stores the board height in narrowY, and the 1560 row is then
    // expected exactly 50 above it.
    struct Row {
        float width;
        bool side;
    };
    float narrowY = 0;
    for (const Row& r : {Row{1280, false}, Row{1560, true}}) {
        SCOPED_TRACE(r.width);
        director()->setFrameSize(r.width, 720);
        director()->setDesignResolutionSize(r.width, 720);
        BCNH_GameView* view = BCNH_GameView::create();
        // Held by the listener as a join leaves it, and freed as leaving the table frees it.
        SocketListenerBaCayNguHanh::gameController = view->getBaseController();
        director()->getRunningScene()->addChild(view);
        bool side = false;
        for (eng::Sprite* s : eng::findAllOfType<eng::Sprite>(view))
            side |= s->getDisplayName() == "game/bg_banchoi_add.png";
        EXPECT_EQ(side, r.side);
        eng::Sprite* background = nullptr;
        for (eng::Sprite* s : eng::findAllOfType<eng::Sprite>(view))
            if (s->getDisplayName() == "game/bg_banchoi.jpg") background = s;
        ASSERT_NE(background, nullptr);
        eng::Node* board = background->getChildByTag(BCNH_GameView::kDealerBoardTag);
        ASSERT_NE(board, nullptr);
        if (!r.side)
            narrowY = board->getPositionY();
        else
            EXPECT_FLOAT_EQ(board->getPositionY(), narrowY + 50);
        // The static controller is released before the view goes, so the second row can install
        // the controller of its own view.
        SocketListenerBaCayNguHanh::closeTable("");
        view->removeFromParent();
    }
}

TEST_F(BaCayNguHanhLookTest, ChipsRestLowerWithoutAPointerAndCardsAreMadeOpen) {
    BCNH_BetView* bar = BCNH_BetView::create();
    director()->getRunningScene()->addChild(bar);
    bar->setBetsValue({1000, 5000, 10000, 50000, 100000});
    // The selected chip sits at height 0 and the others at kRestY. The 0.3 s wait lets the chips
    // settle before their positions are read.
    bar->doSelectChip(2);
    advance(0.3f);
    for (int i = 0; i < BC_BetView::kChips; ++i) {
        auto* chip = dynamic_cast<BCNH_ChipBtn*>(bar->getChip(i));
        ASSERT_NE(chip, nullptr);
        EXPECT_FLOAT_EQ(chip->getPositionY(), i == 2 ? 0.0f : BCNH_ChipBtn::kRestY) << i;
        for (eng::Sprite* s : eng::findAllOfType<eng::Sprite>(chip))
            EXPECT_NE(s->getDisplayName(), "game/baucua/Polygon.png");
    }

    struct Card {
        int id;
        bool open;
    };
    // 0 and 51 are the ends of the valid id range, while 52 and -1 fall just outside it and give a
    // card that is not open.
    for (const Card& c : {Card{0, true}, Card{51, true}, Card{52, false}, Card{-1, false}})
        EXPECT_EQ(BaCayNguHanhCard::create(c.id)->isFaceUp(), c.open) << c.id;
}

// A payout's coins leave 1.5 s after it as five chips over a second, with a second chip sound.
TEST_F(BaCayNguHanhLookTest, PayoutCoinsAndTheirLateChipSound) {
    SocketListenerBaCayNguHanh listener;
    Body room(ids::kRoomInfo);
    room.intv(kMe).intv(90000).intv(2).str("").str("Hoa").intv(20).intv(0);
    intList(room, {1000, 5000, 10000, 50000, 100000});
    room.longv(5000).shortv(0).shortv(0).shortv(0).shortv(2);
    deliver(listener, room);
    // Clearing here leaves the payout's own sounds to be counted, not those of joining.
    sounds.clear();
    Body p(ids::kGameResultDetail);
    p.intv(2000).intv(92000).shortv(1).intv(0).intv(0).intv(2000).longv(9000);
    deliver(listener, p);
    EXPECT_EQ(count("getchip"), 1u);
    EXPECT_EQ(visibleSprites("game/chip"), 0);
    // Total time reaches 1.45 s, just short of the 1.5 s delay; the next 0.1 s brings it to 1.55
    // s, where the second sound and all five chips must be present.
    advance(1.45f);
    EXPECT_EQ(count("getchip"), 1u);
    advance(0.1f);
    EXPECT_EQ(count("getchip"), 2u);
    EXPECT_EQ(visibleSprites("game/chip"), 5);
}

class Doors : public BCNH_SlotItemDelegate {
public:
    void onSlotClicked(int door) override { touched.push_back(door); }
    std::vector<int> touched;
};

// The table's names of the Bau Cua delegate and history row, and the popup's own hiding.
TEST_F(BaCayNguHanhLookTest, DoorDelegateHistoryRowAndThePopupHidingItself) {
    Doors doors;
    BCNH_SlotItem* door = BCNH_SlotItem::create(2);
    door->setDelegate(&doors);
    door->onSlotClicked(nullptr);
    EXPECT_EQ(doors.touched, (std::vector<int>{2}));

    st_BCNHHistory round;
    // In each slot the second number is the face and the third its repeat count, so {1, 2} and {4,
    // 1} unroll to 1, 1, 4.
    round.slots = {{0, 1, 2, 0, 0}, {0, 4, 1, 0, 0}};
    BCNH_HistoryItem* row = BCNH_HistoryItem::create(eng::Size(400, 60));
    row->setData(round.getSlotResult());
    EXPECT_EQ(row->getFaces(), (std::vector<int>{1, 1, 4}));

    Hu_PopupTrunghu* popup = Hu_PopupTrunghu::create();
    director()->getRunningScene()->addChild(popup);
    // The weak reference tells removal from destruction: the popup loses its parent at once, and
    // the object is expected to be gone after the next frame.
    eng::WeakRef<Hu_PopupTrunghu> weak(popup);
    popup->AutuHidePopup();
    EXPECT_EQ(popup->getParent(), nullptr);
    frame();
    EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
