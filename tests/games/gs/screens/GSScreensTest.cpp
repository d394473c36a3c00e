/*
 * Brings a GS table into the middle of a hand by handing built record bodies to its controller,
 * then saves the picture as gs_table.png. Apart from the view's existence and each record parsing,
 * the test body asserts nothing about the table.
 */
#include <gtest/gtest.h>

#include "games/daudit/DauDitCmdStartGame.h"
#include "games/daudit/DauDitReceiveRoomInfo.h"
#include "games/daudit/table/DauDitTableSupport.h"
#include "games/gs/GSController.h"
#include "games/gs/GSGameView.h"
#include "games/table/CmdReceiveJoinRoomSuccess.h"
#include "support/ScreenShots.h"

namespace daudit_test {
namespace {

class GSScreensTest : public testsupport::OffscreenTest<table_test::TableTest> {
protected:
    // A body that does not parse marks the test failed but still returns the packet, so the later
    // steps go on.
    template <typename Packet>
    Packet read(const std::vector<char>& body) {
        Packet p(body.data(), static_cast<int>(body.size()));
        EXPECT_TRUE(p.readData());
        return p;
    }
};

// The GS table mid-hand: the own row partly opened and the banker's options.
TEST_F(GSScreensTest, TableMidHand) {
    loadTableSheets();
    UserVO::userId = 11;
    eng::RefPtr<eng::Scene> scene(GSGameView::scene());
    director()->pushScene(scene.get());
    frame();
    auto* view = dynamic_cast<GSGameView*>(scene->getChildByTag(GSGameView::kViewTag));
    ASSERT_NE(view, nullptr);
    GSController* c = view->getController();
    c->joinRoomSuccess(read<CmdReceiveJoinRoomSuccess>(
        joinBody(0, {1, 1, 1, 1, 0, 0, 0},
                 {{11, "Me", 5000}, {12, "Binh", 4000}, {13, "Chi", 3000}, {14, "Dung", 2000}})));
    c->setRoomInfo(read<DauDitReceiveRoomInfo>(Body(3309).byte(0).byte(0)).info);
    c->startGame(read<DauDitCmdStartGame>(
        startBody(0, 15, {true, true, true, true, false, false, false}, {-100, -200, -300, -400})));
    c->receiveNumber({3, 1, 4, 1, 5, 9, 2}, 0);
    // Two presses from the left and one from the right open positions 0, 1 and 6, which hold 3, 1
    // and 2.
    view->onBtnLeft(nullptr);
    view->onBtnLeft(nullptr);
    view->onBtnRight(nullptr);
    advance(0.5f);
    save("gs_table.png");
}

}  // namespace
}  // namespace daudit_test
