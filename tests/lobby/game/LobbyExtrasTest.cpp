/*
 * Covers several smaller parts of the lobby: the mini poker bubble, the notice list, the cards
 * that fly onto an icon, the icon page's selector and the header's exchange status answer. The
 * tests call the layer, its header or a single icon directly and then read the nodes and shared
 * values that result. The configuration is applied before the layer is created and switches the
 * bubble on or off for each game. The bubble, the session, the notices and the exchange switch are
 * shared by the whole process, so the tests set the starting state they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "com/security/model/NewsVO.h"
#include "engine/base/HttpResponse.h"
#include "lobby/GameListLayer.h"
#include "lobby/HeaderLayout.h"
#include "lobby/NewGameItem.h"
#include "lobby/NewGameListContain.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "services/NewsView.h"

using namespace lobbytest;

namespace {

class LobbyExtrasTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // configure() puts extra members beside "info", but the mini game table sits inside it, so
        // the whole text is written out here.
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
            R"({"info":{"server":{"TienLenDL":"127.0.0.1:x:7001","Samloc":"127.0.0.1:x:7002"},)"
            R"("MiniGame":{"Minipoker":{"GameList":1,"TienLenDL":1,"Samloc":0}}}})"));
        layer = GameListLayer::create();
        scene->addChild(layer);
        frame();
        events.clear();
    }
    // There is one shared bubble that moves between parents, so its parent tells where it is
    // shown. Once removed it has none.
    static bool bubbleOn(eng::Node* parent) { return MiniPokerButton::getInstace()->getParent() == parent; }

    GameListLayer* layer = nullptr;
};

TEST_F(LobbyExtrasTest, MiniPokerBubbleFollowsTheGameOfTheBetScreen) {
    ASSERT_TRUE(layer->isGameListShown());
    // Takes the bubble off the game list first, so the first row proves that the bet screen adds
    // it.
    MiniPokerButton::getInstace()->removeFromParentAndCleanup(false);
    struct Row {
        const char* game;
        bool bubble;
    };
    // The rows alternate so that each must undo the state left by the one before. "Samloc" is
    // switched off with 0, while "Poker" is missing from the table altogether, and both mean no
    // bubble.
    for (const Row& r :
         {Row{"TienLenDL", true}, Row{"Samloc", false}, Row{"TienLenDL", true}, Row{"Poker", false}}) {
        SCOPED_TRACE(r.game);
        connection.gameId = r.game;
        layer->showBetList();
        EXPECT_EQ(bubbleOn(layer), r.bubble);
    }
    // Back on the game page the bubble shows where the game list offers it.
    layer->showGameList();
    EXPECT_TRUE(bubbleOn(layer));
}

TEST_F(LobbyExtrasTest, OpenNotifyPutsOneNoticeListOnTheScene) {
    layer->openNotify(false);
    EXPECT_EQ(scene->getChildByTag(GameListLayer::kNewsViewTag), nullptr);  // no session
    signIn();
    layer->openNotify(false);
    EXPECT_EQ(scene->getChildByTag(GameListLayer::kNewsViewTag), nullptr);  // no notices
    NewsVO::notifyIds = {7};
    layer->openNotify(false);
    ASSERT_NE(dynamic_cast<NewsView*>(scene->getChildByTag(GameListLayer::kNewsViewTag)), nullptr);
    layer->openNotify(true);
    // Counted by hand because getChildByTag() returns a single node and would not reveal a second
    // list with the same tag.
    size_t lists = 0;
    for (eng::Node* child : scene->getChildren())
        if (child->getTag() == GameListLayer::kNewsViewTag) ++lists;
    EXPECT_EQ(lists, 1u);
}

TEST_F(LobbyExtrasTest, CardsFlyOntoTheIconAndStartAgain) {
    NewGameItem* item = NewGameItem::create("game_list/icon_Poker.png", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    scene->addChild(item);
    item->setNumberAbich();
    item->setNumber8();
    // The extra reference keeps the first ace alive after the icon has replaced it. It can then
    // still be inspected, and its address cannot be reused by the new card, which would spoil the
    // pointer comparison below.
    eng::RefPtr<eng::Sprite> ace(item->getCard(0));
    ASSERT_NE(ace.get(), nullptr);
    EXPECT_EQ(ace->getPosition(), eng::Vec2(50, 160));
    EXPECT_EQ(ace->getScale(), 0);
    director()->advance(2.1f, 0.05f);  // the eight has landed; the ace has only started
    EXPECT_NEAR(item->getCard(2)->getPositionX(), 230, 0.01);
    EXPECT_LT(ace->getPositionX(), 60);
    director()->advance(2.0f, 0.05f);
    // After 4.1 seconds in all the ace has landed: from (50, 160) at scale 0 to (150, 70) at full
    // size, with one full turn.
    EXPECT_NEAR(ace->getPositionX(), 150, 0.01);
    EXPECT_NEAR(ace->getPositionY(), 70, 0.01);
    EXPECT_NEAR(ace->getScale(), 1, 0.001);
    EXPECT_NEAR(ace->getRotation(), 360, 0.01);
    director()->advance(5.0f, 0.05f);
    ASSERT_NE(item->getCard(0), nullptr);
    EXPECT_NE(item->getCard(0), ace.get());
    EXPECT_EQ(ace->getParent(), nullptr);
    EXPECT_EQ(item->getCard(0)->getPosition(), eng::Vec2(50, 160));
    size_t cards = item->getChildrenCount();
    director()->advance(7.0f, 0.05f);
    EXPECT_EQ(item->getChildrenCount(), cards);  // each restart replaces its card
}

TEST_F(LobbyExtrasTest, IconPageSelectorOpensTheIconsGame) {
    signIn();
    // This icon is never put on the page, so selectGame() has to take the game from the item it is
    // handed.
    NewGameItem* item = NewGameItem::create("game_list/icon_Samloc.png", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    item->setGame("Samloc");
    ASSERT_NE(layer->getIconPage(), nullptr);
    layer->getIconPage()->selectGame(item);
    EXPECT_EQ(connection.gameId, "Samloc");
}

TEST_F(LobbyExtrasTest, ExchangeStatusAnswerSetsTheSwitch) {
    struct Row {
        const char* body;
        bool succeeded;
        bool before, after;
    };
    // Only the JSON value true turns the switch on; the number 1 turns it off. A true inside a
    // refused answer or a failed request must not switch it on, and text that is not JSON leaves a
    // switch that was on as it was.
    const Row rows[] = {
        {R"({"ec":0,"da":{"user_info":{"enableDT":true}}})", true, false, true},
        {R"({"ec":0,"da":{"user_info":{"enableDT":false}}})", true, true, false},
        {R"({"ec":0,"da":{"user_info":{"enableDT":1}}})", true, true, false},
        {R"({"ec":-1,"da":{"user_info":{"enableDT":true}}})", true, false, false},
        {R"({"ec":0,"da":{"user_info":{"enableDT":true}}})", false, false, false},
        {"not json", true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.body);
        UserVO::enableDT = r.before;
        eng::RefPtr<eng::HttpResponse> response(new eng::HttpResponse(nullptr));
        // A new object starts with one reference and the RefPtr adds its own. Dropping the first
        // leaves the RefPtr as the only owner.
        response->release();
        response->setSucceed(r.succeeded);
        const std::string body = r.body;
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        layer->getHeader()->onRegetInfoDoiThuongStatusResponse(nullptr, response.get());
        EXPECT_EQ(UserVO::enableDT, r.after);
    }
    // A null response has to come back without a crash, so there is nothing to compare afterwards.
    layer->getHeader()->onRegetInfoDoiThuongStatusResponse(nullptr, nullptr);
}

}  // namespace
