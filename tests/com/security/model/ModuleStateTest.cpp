/*
 * Checks that ModuleState::resetForTests brings static values across the module back to what a
 * fresh process has. The one test first moves values of many classes away from their start, then
 * calls the reset once, then reads them all again. Other tests lean on this: a class-wide value
 * that the reset misses would leak from one test into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/OpenALSound.h"
#include "com/security/model/PaymentVO.h"
#include "com/security/model/SoundManager.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/ApiAuthen.h"
#include "games/sam/rules/SAMLogic.h"
#include "games/tlmn/rules/TLMNLogic.h"
#include "lobby/LoadingLayer.h"
#include "minigames/MiniGameButton.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "ui/WaitingScreen.h"

namespace {

using ModuleStateTest = ModelTest;

// What a test leaves behind in class-wide values is gone for the next one.
TEST_F(ModuleStateTest, ResetReturnsClassWideValuesToTheirStartValues) {
    // Read before it is overwritten below, so the start value need not be repeated in the test.
    const std::string accountHost = ApiAuthen::domain;
    UserVO::userId = 42;
    UserVO::dreceive = false;
    ApiAuthen::domain = "127.0.0.1:1";
    PaymentVO::listEventReward[3] = 500;
    TLMNLogic::CurrentArrangeMode = 1;
    SAMLogic::CurrentArrangeMode = 1;
    OpenALSound::errorCount = 2;
    LoadingLayer::isLoadPackInGame = true;
    MiniGameButton::getInstace()->setInGame(true);
    MiniPokerButton::getInstace();
    std::vector<std::string> played;
    // The observer writes to a local vector. The reset has to drop it, or a sound played after
    // this test would write to a vector that is gone.
    SoundManager::setPlayObserver([&](const char* file) { played.push_back(file); });
    TaiXiuVO::gameInfo.clear();
    TaiXiuVO::gameInfo.results = {1, 0};
    TaiXiuVO::gameResult.dateText = "28/12";
    TaiXiuVO::gameResult.gameNumber = 9;
    TaiXiuVO::history.resize(3);
    TaiXiuVO::turnType = 2;
    // Creates the instance and sets isDisableTouch even when no scene is running, so both have
    // something to be reset from.
    WaitingScreen::startWaitingScreen(WaitingScreen::kNoTimeOut);

    ModuleState::resetForTests();

    EXPECT_EQ(UserVO::userId, 0);
    EXPECT_TRUE(UserVO::dreceive);
    EXPECT_EQ(ApiAuthen::domain, accountHost);
    EXPECT_TRUE(PaymentVO::listEventReward.empty());
    EXPECT_EQ(TLMNLogic::CurrentArrangeMode, 0);
    EXPECT_EQ(SAMLogic::CurrentArrangeMode, 0);
    EXPECT_EQ(OpenALSound::errorCount, 0);
    EXPECT_FALSE(LoadingLayer::isLoadPackInGame);
    // Tai Xiu as at start: no game, two empty sides, no result.
    EXPECT_EQ(TaiXiuVO::gameInfo.gameNumber, -1);
    // Two zeros, one per side, and not the empty list that TaiXiuVO::reset leaves.
    EXPECT_EQ(TaiXiuVO::gameInfo.bettorCounts, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(TaiXiuVO::gameInfo.sideTotals, (std::vector<int64_t>{0, 0}));
    EXPECT_TRUE(TaiXiuVO::gameInfo.results.empty());
    EXPECT_EQ(TaiXiuVO::gameResult.side, -1);
    EXPECT_EQ(TaiXiuVO::gameResult.gameNumber, -1);
    EXPECT_TRUE(TaiXiuVO::gameResult.dateText.empty());
    EXPECT_TRUE(TaiXiuVO::history.empty());
    EXPECT_EQ(TaiXiuVO::turnType, -1);
    // No waiting cover yet: the next one starts with a spinner of its own.
    EXPECT_EQ(WaitingScreen::getInstance(), nullptr);
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    // The floating bubbles are made anew, in their lobby place.
    EXPECT_FALSE(MiniGameButton::getInstace()->isInGame());
    EXPECT_EQ(SoundManager::sound, nullptr);
    // Would add a file name to played if the observer were still set.
    SoundManager::playWin();
    EXPECT_TRUE(played.empty());
}

}  // namespace
