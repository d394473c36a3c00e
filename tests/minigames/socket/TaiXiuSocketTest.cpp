#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "TaiXiuRoom.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/TaiXiuVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/TLMNView.h"
#include "minigames/MiniGameButton.h"
#include "minigames/MiniGameController.h"
#include "minigames/taixiu/TX_Chat.h"
#include "minigames/taixiu/TX_Dices.h"
#include "minigames/taixiu/TX_EditBox.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_HistoryItem.h"
#include "minigames/taixiu/TX_HistoryPopup.h"
#include "minigames/taixiu/TX_KeyBoard.h"
#include "minigames/taixiu/TX_Thongke2.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/RecordingScreenPort.h"
#include "support/SceneChecks.h"
#include "ui/NumberLabelUtil.h"
#include "ui/SocketSend.h"
#include "ui/TextScroll.h"

namespace {

using devserver::DevServer;

constexpr int64_t kGold = 100000;
constexpr const char* kLimitText = "Vượt quá hạn mức cược của phiên";

class TaiXiuSocketTest : public testsupport::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ScreenPort::install(&port);
        eng::Director* director = eng::Director::getInstance();
        director->setFrameSize(1280, 720);
        director->setDesignResolutionSize(1280, 720);
        director->runWithScene(eng::Scene::create());
        director->stepFrame(0);
        UserVO::setToken("dev-token");
        devserver::TableOptions options;
        options.taiXiu = true;
        options.taiXiuRoom.seed = 7;
        options.taiXiuRoom.gold = kGold;
        options.taiXiuRoom.maxBetPerGame = 50000;
        server = std::make_unique<DevServer>();
        server->openTables(options);
        ASSERT_TRUE(server->start());
        port.servers["TaiXiu"] = {"127.0.0.1", std::to_string(server->port())};
    }

    static TX_GameView* window() {
        return dynamic_cast<TX_GameView*>(MiniGameController::getInstance()->getView("TaiXiu"));
    }
    static bool stepUntil(const std::function<bool()>& done, float dt = 0) {
        return testsupport::stepUntil(done, std::chrono::milliseconds(3000), dt);
    }
    static void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        eng::Director::getInstance()->tapNode(node);
        eng::Director::getInstance()->stepFrame(0);
    }
    static void keys(TX_KeyBoard* board, const std::vector<int>& tags) {
        for (int t : tags) tap(board->getKey(t));
    }

    // The bets the client sent: (amount, side).
    std::vector<std::pair<int32_t, int>> bets() const {
        std::vector<std::pair<int32_t, int>> out;
        for (const auto& f : server->received()) {
            if (f.command != devserver::kTxBet) continue;
            MessageBuffer b(f.payload.data(), static_cast<int>(f.payload.size()));
            const int32_t amount = b.getInt();
            out.push_back({amount, b.getByte()});
        }
        return out;
    }
    std::vector<int> sentAfter(int16_t from) const {
        std::vector<int> out;
        bool on = false;
        for (const auto& f : server->received()) {
            on = on || f.command == from;
            if (on) out.push_back(f.command);
        }
        return out;
    }

    // The bubble over the running scene, as the lobby places it.
    static MiniGameButton* lobbyBubble() {
        MiniGameButton* bubble = MiniGameButton::getInstace();
        bubble->addToParent(eng::Director::getInstance()->getRunningScene());
        bubble->setInGame(false);
        return bubble;
    }
    static void chatLine(TX_Chat* chat, const std::string& text) {
        chat->getField()->beginEditing();
        chat->getField()->typeText(text);
        chat->getField()->pressReturn();
    }
    static bool chatShows(TX_Chat* chat, const std::string& text) {
        for (eng::Label* l : chat->getLines()->getLines())
            if (l->getString().find(text) != std::string::npos) return true;
        return false;
    }
    static void applyConfig(const std::string& json) {
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(json));
    }

    testsupport::RecordingScreenPort port;
    std::unique_ptr<DevServer> server;
};

TEST_F(TaiXiuSocketTest, AGameFromTheLobbyBetsBothSidesSeesTheDiceAndThePayout) {
    // The lobby's bubble opens Tai Xiu on a connection of its own.
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(
        R"({"info": {"MiniGame": {"TaiXiu": {"GameList": 1, "Time": [30, 15]}}}})"));
    MiniGameButton* bubble = MiniGameButton::getInstace();
    bubble->addToParent(eng::Director::getInstance()->getRunningScene());
    bubble->setInGame(false);
    tap(bubble);
    ASSERT_TRUE(stepUntil([&] { return window() && !window()->getGameNumberLabel()->getString().empty(); }));
    TX_GameView* v = window();
    EXPECT_EQ(UserVO::getGold(), kGold);
    EXPECT_EQ(v->stripSprites().size(), 20u);  // the newest of 30 games

    // Tai with the chips: 10,000 and 5,000; a chip over the gold is refused on the spot.
    TX_EditBox* tai = v->getBox(0);
    tap(tai->getOpenButton());
    ASSERT_TRUE(tai->isOpen());
    tap(tai->getKeyBoard()->getChip(2));
    tap(tai->getKeyBoard()->getChip(1));
    tap(tai->getKeyBoard()->getChip(7));  // 10,000,000
    EXPECT_EQ(tai->getAmount(), 15000);
    EXPECT_FALSE(
        eng::findByText(eng::Director::getInstance()->getRunningScene(), testsupport::messageText("t_m2"))
            .empty());
    tap(tai->getOkButton());
    ASSERT_TRUE(stepUntil([&] { return v->getOwnLabel(0)->getNumber() == 15000; }));

    // Xiu with the number pad: 2, 0, 0, 0, 0.
    TX_EditBox* xiu = v->getBox(1);
    tap(xiu->getOpenButton());
    EXPECT_FALSE(tai->isOpen());
    tap(xiu->getNumberButton());
    keys(xiu->getKeyBoard(), {1, 9, 9, 9, 9});
    EXPECT_EQ(xiu->getAmount(), 20000);
    tap(xiu->getOkButton());
    ASSERT_TRUE(stepUntil([&] { return v->getOwnLabel(1)->getNumber() == 20000; }));
    EXPECT_EQ(UserVO::getGold(), kGold - 35000);

    // A further 20,000 passes the game's limit: the server refuses it with its own words.
    tap(xiu->getOpenButton());
    tap(xiu->getNumberButton());
    keys(xiu->getKeyBoard(), {1, 9, 9, 9, 9});
    tap(xiu->getOkButton());
    ASSERT_TRUE(stepUntil([&] { return port.count(std::string("tip:") + kLimitText) == 1; }));
    EXPECT_EQ(v->getOwnLabel(1)->getNumber(), 20000);
    const std::vector<std::pair<int32_t, int>> expectedBets = {{15000, 0}, {20000, 1}, {20000, 1}};
    EXPECT_EQ(bets(), expectedBets);

    // Betting closes: balancing, then the rolled dice and the gold the server settled.
    server->advanceTables(30.5);
    ASSERT_TRUE(stepUntil([&] { return v->isCanKeo(); }));
    ASSERT_TRUE(stepUntil([&] { return v->getDices()->getFaces().size() == 3; }, 0.1f));
    const int sum =
        TaiXiuVO::gameResult.dice[0] + TaiXiuVO::gameResult.dice[1] + TaiXiuVO::gameResult.dice[2];
    EXPECT_EQ(v->getDices()->getSumLabel()->getString(), std::to_string(sum));
    EXPECT_NE(UserVO::getGold(), kGold - 35000);  // the payout and the refunds came in
    EXPECT_EQ(TaiXiuVO::gameResult.bet, 20000);   // the bigger own bet names the side
    EXPECT_EQ(TaiXiuVO::gameResult.side, 1);

    // The history popup asks for the rows and shows this game.
    tap(v->getHistoryButton());
    ASSERT_TRUE(stepUntil([&] { return v->getHistoryPopup() && !v->getHistoryPopup()->getRows().empty(); }));
    TX_HistoryItem* newest = v->getHistoryPopup()->getItem(0);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->columnText(TX_HistoryItem::kBet), "20000");
    v->getHistoryPopup()->onClose(nullptr);

    // The statistics draw the stored sums.
    tap(v->getStatisticsButton());
    ASSERT_NE(v->getStatistics(), nullptr);
    // The last state came before this result: the seeded 30 games.
    EXPECT_EQ(v->getStatistics()->bottomBeads().size(), 30u);
    v->getStatistics()->onClose(nullptr);

    // The next game resets the numbers.
    server->advanceTables(15.5);
    ASSERT_TRUE(stepUntil([&] { return TaiXiuVO::turnType == 1 && v->getOwnLabel(0)->getNumber() == 0; }));

    // Closing leaves the game (8504) and then the connection (1000), without a dialog.
    tap(v->getCloseButton());
    ASSERT_TRUE(server->waitForCommand(1000));
    EXPECT_EQ(sentAfter(devserver::kTxUnregister), (std::vector<int>{8504, 1000}));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(port.count("dialog:c_m1015"), 0u);
}

TEST_F(TaiXiuSocketTest, AConnectionLostMidRoundIsRejoinedFromTheBubbleWithTheBetKept) {
    applyConfig(R"({"off_chattx": 1, "auto_chattx": 1,
                    "info": {"MiniGame": {"TaiXiu": {"GameList": 1, "Time": [30, 15]}}}})");
    MiniGameButton* bubble = lobbyBubble();
    tap(bubble);
    ASSERT_TRUE(stepUntil([&] { return window() && !window()->getGameNumberLabel()->getString().empty(); }));
    TX_GameView* v = window();

    // In mini-game mode a chat line is lobby chat, shown when the server sends it back.
    ASSERT_NE(v->getChat(), nullptr);
    chatLine(v->getChat(), "xin chao");
    EXPECT_TRUE(v->getChat()->getField()->getText().empty());
    ASSERT_TRUE(server->waitForCommand(8400));
    ASSERT_TRUE(stepUntil([&] { return chatShows(window()->getChat(), "xin chao"); }));

    TX_EditBox* tai = v->getBox(0);
    tap(tai->getOpenButton());
    tap(tai->getKeyBoard()->getChip(2));
    tap(tai->getKeyBoard()->getChip(1));
    tap(tai->getOkButton());
    ASSERT_TRUE(stepUntil([&] { return v->getOwnLabel(0)->getNumber() == 15000; }));
    server->advanceTables(10);

    // The server goes away mid-round: the window closes with the lost-connection message.
    server->run("drop");
    ASSERT_TRUE(stepUntil([&] { return window() == nullptr; }));
    EXPECT_EQ(port.count("dialog:[c_m1015]") + port.count("dialog:c_m1015"), 1u);

    // The bubble connects again; the running game shows the bet made before the loss.
    tap(bubble);
    ASSERT_TRUE(stepUntil([&] { return window() && window()->getOwnLabel(0)->getNumber() == 15000; }));
    EXPECT_EQ(server->connectionsAccepted(), 2);
    EXPECT_EQ(UserVO::getGold(), kGold - 15000);
    server->advanceTables(20.5);
    ASSERT_TRUE(stepUntil([&] { return window()->isCanKeo() && TaiXiuVO::gameResult.gameNumber > 0; }));
    EXPECT_EQ(TaiXiuVO::gameResult.side, 0);
    EXPECT_EQ(TaiXiuVO::gameResult.bet, 15000);
    tap(window()->getCloseButton());
    ASSERT_TRUE(server->waitForCommand(1000));
}

TEST_F(TaiXiuSocketTest, AGameOverATienLenTablesConnection) {
    applyConfig(R"({"off_chattx": 1, "auto_chattx": 1,
                    "info": {"MiniGame": {"TaiXiu": {"TienLenDL": 1, "Time": [30, 15]}}}})");
    // The lobby installs the real bubbles before any table is built.
    eng::Director::getInstance()->pushScene(eng::Scene::create());
    SocketEV* socket = SocketEV::getInstance();
    socket->setGameId("TienLenDL");
    socket->setListener(new SocketListener(), new SocketListenerTLMN());
    socket->connect("127.0.0.1", server->port());
    // Logged in once the player information is asked for.
    ASSERT_TRUE(stepUntil([&] { return server->countReceived(1001) > 0; }));
    CPacket join(8);
    join.commandId = 2102;
    join.buffer.putByte(0);
    join.pack();
    SocketSend::send(join);
    auto table = [] {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<TLMNView*>(running->getChildByTag(TLMNView::kViewTag)) : nullptr;
    };
    ASSERT_TRUE(stepUntil([&] { return table() != nullptr; }));

    // The table placed the bubble at its left edge; a tap opens the window over the table.
    MiniGameButton* bubble = MiniGameButton::getInstace();
    ASSERT_EQ(bubble->getParent(), table());
    EXPECT_FLOAT_EQ(bubble->getPositionX(), bubble->getContentSize().width / 2);
    tap(bubble);
    ASSERT_TRUE(stepUntil([&] { return window() && !window()->getGameNumberLabel()->getString().empty(); }));
    TX_GameView* v = window();
    EXPECT_EQ(v->getParent(), eng::Director::getInstance()->getRunningScene());
    EXPECT_EQ(v->getZOrder(), 100);

    TX_EditBox* xiu = v->getBox(1);
    tap(xiu->getOpenButton());
    tap(xiu->getNumberButton());
    keys(xiu->getKeyBoard(), {1, 9, 9, 9, 9});
    tap(xiu->getOkButton());
    ASSERT_TRUE(stepUntil([&] { return v->getOwnLabel(1)->getNumber() == 20000; }));
    EXPECT_EQ(bets(), (std::vector<std::pair<int32_t, int>>{{20000, 1}}));

    // At a table a chat line is the Tai Xiu chat.
    chatLine(v->getChat(), "chao ban");
    ASSERT_TRUE(server->waitForCommand(devserver::kTxChat));
    ASSERT_TRUE(stepUntil([&] { return chatShows(v->getChat(), "chao ban"); }));

    server->advanceTables(30.5);
    ASSERT_TRUE(stepUntil([&] { return v->isCanKeo(); }));
    EXPECT_EQ(TaiXiuVO::gameResult.side, 1);

    // Closing gives up the game's updates only: the table and its connection stay.
    tap(v->getCloseButton());
    ASSERT_TRUE(server->waitForCommand(devserver::kTxUnregister));
    ASSERT_TRUE(stepUntil([&] { return window() == nullptr; }));
    EXPECT_EQ(server->countReceived(1000), 0u);
    EXPECT_TRUE(SocketEV::getInstance()->isConnecting());
    EXPECT_NE(table(), nullptr);
    EXPECT_EQ(port.count("dialog:[c_m1015]"), 0u);
}

}  // namespace
