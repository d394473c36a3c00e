/*
 * Plays one Tai Xiu round in the window without a server and saves a picture at each stage, from
 * loading through betting, the two ways of entering an amount, balancing and the result to the
 * statistics and charts. The fixture prepares the stage and the sheets, and state() supplies a
 * game with a history. The round is driven partly by calls on the view and partly by the static
 * fields of TaiXiuVO, which are filled in before the call that moves the view on.
 */
#include <gtest/gtest.h>

#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/taixiu/TX_EditBox.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_KeyBoard.h"
#include "minigames/taixiu/TX_Thongke2.h"
#include "support/DevAssets.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/ScreenShots.h"

namespace {

class TaiXiuScene : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        testsupport::loadDevAssets({"quorbellogin", "quorbelingame2", "quorbelingame3", "quorbelingame4"});
        director()->setFrameSize(1280, 720);
        director()->setDesignResolutionSize(1280, 720);
        director()->runWithScene(eng::Scene::create());
        frame();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame() { eng::Director::getInstance()->stepFrame(1.0f / 60); }
    testsupport::RecordingScreenPort port;
};

class TaiXiuScreensTest : public testsupport::OffscreenTest<TaiXiuScene> {};

st_TX_GameInfo state() {
    st_TX_GameInfo i;
    i.gameNumber = 1042;
    i.bettorCounts = {12, 9};
    i.sideTotals = {735000, 512000};
    i.ownBets = {15000, 20000};
    i.seconds = 24;
    const int8_t d1[] = {1, 6, 3, 5, 2, 4, 6, 6, 1, 3, 5, 2, 4, 4, 6, 3, 2, 5, 1, 6, 3, 4, 5};
    const int8_t d2[] = {2, 5, 3, 6, 1, 4, 6, 5, 2, 3, 4, 2, 6, 4, 5, 3, 1, 5, 2, 6, 4, 4, 3};
    const int8_t d3[] = {3, 4, 2, 6, 1, 5, 6, 4, 1, 2, 6, 3, 5, 4, 6, 2, 1, 4, 3, 5, 2, 6, 1};
    // The bound is a byte count, which equals the number of games (23) because int8_t is one byte
    // wide. The three arrays must stay the same length, since d1 alone sets the limit.
    for (size_t k = 0; k < sizeof d1; ++k) {
        i.dice1History.push_back(d1[k]);
        i.dice2History.push_back(d2[k]);
        i.dice3History.push_back(d3[k]);
        const int sum = d1[k] + d2[k] + d3[k];
        i.sums.push_back(static_cast<int8_t>(sum));
        // A sum above 10 is stored as side 0, the rest as side 1: the first game is 1 + 2 + 3 = 6
        // and gives 1, the second is 6 + 5 + 4 = 15 and gives 0.
        i.results.push_back(sum > 10 ? 0 : 1);
    }
    return i;
}

TEST_F(TaiXiuScreensTest, BettingBalancingResultAndStatistics) {
    UserVO::setGold(100000);
    TX_GameView* view = TX_GameView::create();
    director()->getRunningScene()->addChild(view, 100);
    frame();
    save("taixiu_loading.png");

    TaiXiuVO::turnType = 1;
    view->updateView(state(), {}, false, 1042, 1);
    director()->advance(1);
    save("taixiu_betting.png");

    TX_EditBox* tai = view->getBox(0);
    tai->show(nullptr);
    tai->getKeyBoard()->pressChip(2);
    tai->getKeyBoard()->pressChip(1);
    frame();
    save("taixiu_chips.png");
    tai->onNumberBtnClicked(nullptr);
    // The numbers are key tags, not digits: tag 1 types a 2 and tag 9 types a 0, so this enters
    // 20000.
    for (int k : {1, 9, 9, 9, 9}) tai->getKeyBoard()->pressKey(k);
    frame();
    save("taixiu_numberpad.png");
    tai->onCancelBtnClicked(nullptr);

    // The result is put in place before canKeo, which is passed just the two side totals. The dice
    // add up to 14, above 10, so they agree with side 0.
    TaiXiuVO::gameResult.side = 0;
    TaiXiuVO::gameResult.bet = 15000;
    TaiXiuVO::gameResult.win = 30000;
    TaiXiuVO::gameResult.dice = {6, 5, 3};
    TaiXiuVO::turnType = 2;
    view->canKeo(735000, 512000);
    director()->advance(0.8f);
    save("taixiu_balancing.png");
    // By now 3.8 seconds have passed since canKeo, enough for the picture to show the result
    // instead of the balancing.
    director()->advance(3.0f);
    save("taixiu_result.png");

    view->onStatisticsBtn(nullptr);
    frame();
    save("taixiu_statistics.png");
    view->getStatistics()->onNext(nullptr);
    frame();
    save("taixiu_charts.png");
}

}  // namespace
