/*
 * Takes the Mini Poker window through its slot, spinning, result and popup states and saves a
 * picture of each one. The fixture sets up a 1280 by 720 stage with an empty scene, the recording
 * screen port, the texture key and the sheets. The test then calls the view's own methods with
 * made-up configuration, jackpots and a roll result, so no server takes part. Time moves only when
 * the test steps or advances the director, which decides the moment each picture shows.
 */
#include <gtest/gtest.h>

#include "com/security/model/ModuleSettings.h"
#include "com/security/model/UserVO.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/TextureCache.h"
#include "minigames/minipoker/MP_CardList.h"
#include "minigames/minipoker/MP_GameView.h"
#include "support/DevAssets.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/ScreenShots.h"

namespace {

class MiniPokerScene : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        // The Mini Poker pictures share the protected sheet.
        eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
        testsupport::loadDevAssets({"quorbelingame0", "quorbelingame1", "quorbelingame2", "quorbelingame3",
                                    "quorbelingame4", "quorbelingame5"});
        director()->setFrameSize(1280, 720);
        director()->setDesignResolutionSize(1280, 720);
        director()->runWithScene(eng::Scene::create());
        frame();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static void frame() { eng::Director::getInstance()->stepFrame(1.0f / 60); }
    void TearDown() override {
        // The key was set through a static call, so it is cleared here to keep it from reaching
        // tests that run later in the same process.
        eng::TextureCache::clearProtectedTextureKey();
        ModuleTest::TearDown();
    }
    testsupport::RecordingScreenPort port;
};

class MiniPokerScreensTest : public testsupport::OffscreenTest<MiniPokerScene> {};

std::vector<st_MP_Config> table() {
    std::vector<st_MP_Config> rows(11);
    rows[0].betLevels = {100, 1000, 10000};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].type = static_cast<int>(10 - i);
        rows[i].cards = {static_cast<int8_t>(4 * i), static_cast<int8_t>(4 * i + 1), 40, 44, 48};
        // The i < 2 test gives the first two rows -1 and also keeps i = 0 away from the division.
        // Row 2, for example, gets 10000 / 2 = 5000 and 100000 / 3 = 33333.
        rows[i].prizes = {i < 2 ? -1 : 10000 / static_cast<int64_t>(i), 100000 / static_cast<int64_t>(i + 1),
                          500000};
    }
    return rows;
}

TEST_F(MiniPokerScreensTest, SlotSpinResultAndPopups) {
    // Seeded before the view is created, so that random draws made through this generator repeat
    // from run to run.
    eng::random().seed(11);
    UserVO::setGold(1000000);
    MP_GameView* view = MP_GameView::create();
    director()->getRunningScene()->addChild(view, 100);
    frame();
    view->updateConfig(table());
    view->updateJackpot({1250000, 12500000, 125000000});
    director()->advance(1);
    save("minipoker_slot.png");

    view->onRoll(nullptr);
    director()->advance(0.3f);
    save("minipoker_spinning.png");
    view->rollRecevive(1043, 100, 8, 40000, {48, 49, 50, 51, 0}, "Tu quy");
    // Waits for the reel to stop, but for at most 600 frames (10 seconds of stepped time), so a
    // reel that keeps rolling cannot hang the test.
    for (int i = 0; i < 600 && view->getReel()->isRolling(); ++i) frame();
    director()->advance(0.5f);
    save("minipoker_result.png");

    director()->advance(2);
    view->onHelpBtp(nullptr);
    save("minipoker_history.png");
}

}  // namespace
