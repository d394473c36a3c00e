#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "LobbyPages.h"
#include "com/security/model/ModuleState.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketEventListenter.h"
#include "com/security/network/SocketListener.h"
#include "engine/base/HttpClient.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/test/SceneDump.h"
#include "engine/views/EditBox.h"
#include "engine/widgets/MenuItemSprite.h"
#include "games/table/GameProfile.h"
#include "games/table/TableInfoView.h"
#include "games/tlmn/SocketListenerTLMN.h"
#include "games/tlmn/TLMNHand.h"
#include "games/tlmn/TLMNView.h"
#include "lobby/LobbyScreenPort.h"
#include "support/FrameWait.h"
#include "support/ModuleTest.h"
#include "support/TableSocketTest.h"
#include "support/TestDirector.h"
#include "ui/ChatButton.h"
#include "ui/ChatLayout.h"
#include "ui/ChatView.h"
#include "ui/ImageSync.h"
#include "ui/ImageUrlLoaderUtil.h"
#include "ui/NumberLabelUtil.h"
#include "ui/SocketSend.h"
#include "ui/TextScroll.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// A PNG whose well-formed header announces a picture far over what a download may be.
std::string oversizedPng() {
    std::vector<char> png = devportal::LobbyPages::makePng(8, 8);
    // IHDR: length (8..11), type (12..15), width (16..19), height (20..23), ..., CRC (29..32).
    for (int at : {16, 20}) {
        png[static_cast<size_t>(at)] = 0;
        png[static_cast<size_t>(at) + 1] = 1;
        png[static_cast<size_t>(at) + 2] = 0;
        png[static_cast<size_t>(at) + 3] = 0;
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        png[29 + static_cast<size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return std::string(png.begin(), png.end());
}

// A player record of the join packet: avatar URL, user id, name, gold, total gold, two ints,
// avatar id, a string.
std::string player(const std::string& avatar, int userId, const std::string& name, int64_t gold,
                   int avatarId) {
    return " string '" + avatar + "' int " + std::to_string(userId) + " string '" + name + "' long " +
           std::to_string(gold) + " long 0 int 0 int 0 int " + std::to_string(avatarId) + " string ''";
}

// A scripted table on the dev game server: the join at a bet level answers with a table of two
// (the local player at chair 0, Lan at chair 1); the chat history request with three lines; a
// chat line is echoed and two players sit down; the leave request is confirmed.
std::string tableScript(const std::string& avatars) {
    const std::string empty = player("", -1, "", 0, 0);
    return "on 2102: send 3005 byte 0 byte 0 byte 0 byte 0 long 500 byte 0 int 0 int 7 byte 0"
           " short 4 byte 1 byte 1 byte 0 byte 0 short 4" +
           player("", 1001, "DevPlayer", 5000000000LL, 2) +
           player(avatars + "/avatar/ok.png", 1002, "Lan", 9000000, 0) + empty + empty +
           " int 1002 bool false byte 0 short 0\n"
           "on 3002: send 3002 int 3 byte 1 int 1002 string 'Lan' string 'first line' byte 0 int 1001"
           " string 'DevPlayer' string 'second line' byte 1 int 1002 string 'Lan' string 'third line'\n"
           "on 3000: send 3000 byte 0 string 'DevPlayer' string 'echoed line' int 1001 ;"
           " send 3004 int 1003 string '" +
           avatars +
           "/avatar/broken.png' string 'Binh' long 7500000 long 0 int 0 int 0 byte 2 int 0 string '' byte 0 "
           ";" +
           " send 3004 int 1004 string '" + avatars +
           "/avatar/huge.png' string 'Chi' long 120000 long 0 int 0 int 0 byte 3 int 0 string '' byte 0\n"
           "on 3008: send 3009\n";
}

// Logs in to the dev game server over loopback, joins the scripted table with the Tien Len
// listener and view, chats, watches two players sit down with avatars downloaded from the dev
// portal, and leaves.
class TableJoinSocketTest : public testsupport::TableSocketTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        openLobby({"quorbelingame0", "quorbelingame3"});

        portal.addGet("/avatar/huge.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(oversizedPng(), "image/png");
        });
        pages.install(portal);
        ASSERT_TRUE(portal.start());
        devserver::Scenario scenario = devserver::Scenario::lobby();
        std::string error;
        ASSERT_TRUE(scenario.add(tableScript("http://" + portal.host()), &error)) << error;
        server = std::make_unique<devserver::DevServer>(scenario);
        ASSERT_TRUE(server->start());
    }
    devserver::DevServer& devServer() override { return *server; }
    // The downloads' state goes before the servers that answered them.
    void closeServers() override {
        ImageSync::destroyInstance();
        ImageUrlLoaderUtil::releaseImgLoaded();
        server->stop();
        portal.stop();
    }

    static TLMNView* view() { return runningView<TLMNView>(); }
    static GameProfile* seat(int chair) {
        TLMNHand* hand = view()->getHand(chair);
        return hand ? hand->getSeat() : nullptr;
    }
    static std::vector<std::string> logLines(TextScroll* log) {
        std::vector<std::string> out;
        for (const auto& line : log->getLines()) out.push_back(line->getString());
        return out;
    }
    std::vector<std::vector<char>> framesOf(int16_t command) const {
        std::vector<std::vector<char>> out;
        for (const auto& f : server->received())
            if (f.command == command) out.push_back(f.payload);
        return out;
    }

    devportal::LobbyPages pages;
    devportal::DevPortal portal;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(TableJoinSocketTest, JoinChatNewPlayersAndLeave) {
    connect("TienLenDL", new SocketListenerTLMN());
    ASSERT_TRUE(stepUntil([&] { return lobby.config; }));

    sendJoin();
    ASSERT_TRUE(stepUntil([] { return view() != nullptr && seat(1) != nullptr; }));
    EXPECT_NE(SocketListenerTLMN::gameController, nullptr);

    // The join: two seats, 64-bit gold, the owner's icon, and the history asked for once with an
    // empty body; its three lines enter the log without counting as unread.
    ASSERT_TRUE(server->waitForCommand(3002));
    EXPECT_TRUE(framesOf(3002)[0].empty());
    ChatButton* chat = view()->getTableInfoView()->getChatButton();
    TextScroll* log = chat->getChatView()->getLogPanel()->getLog();
    ASSERT_TRUE(stepUntil([&] { return log->getLines().size() == 3; }));
    EXPECT_EQ(logLines(log),
              (std::vector<std::string>{"Lan: first line", "DevPlayer: second line", "Lan: third line"}));
    EXPECT_EQ(chat->getUnreadCount(), 0);
    EXPECT_FALSE(chat->isPreviewShown());
    ASSERT_NE(seat(0), nullptr);
    EXPECT_EQ(seat(0)->getShownMoney(), 5000000000LL);
    EXPECT_EQ(seat(1)->getNameLabel()->getString(), "Lan");
    EXPECT_TRUE(seat(1)->getOwnerIcon()->isVisible());
    EXPECT_EQ(seat(2), nullptr);

    // Lan's avatar comes from the dev portal and replaces the default picture (a downloaded
    // picture sits at 1.07; it may already have come while the join was being checked).
    const auto downloaded = [&] { return std::abs(seat(1)->getAvatar()->getScale() - 1.07f) < 1e-4f; };
    ASSERT_TRUE(stepUntil(downloaded));
    // (A seat drawn again before the first answer asks again; the picture is the same.)
    EXPECT_GE(portal.countRequests("/avatar/ok.png"), 1u);

    // A chat line typed in the popup goes out as 3000; the server's echo counts as unread.
    Director::getInstance()->tapNode(chat);
    for (int i = 0; i < 30; ++i) Director::getInstance()->stepFrame(kFrame);
    ChatView* popup = chat->getChatView();
    ASSERT_NE(popup, nullptr);
    popup->getInputBox()->setText("xin chao");
    popup->send(nullptr);
    ASSERT_TRUE(server->waitForCommand(3000));
    const std::string text = "xin chao";
    std::vector<char> expected = {0, static_cast<char>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(framesOf(3000)[0], expected);
    ASSERT_TRUE(stepUntil([&] { return log->getLines().size() == 4; }));
    EXPECT_EQ(logLines(log).back(), "DevPlayer: echoed line");
    EXPECT_EQ(chat->getUnreadCount(), 0);

    // With the popup closed, another player's line counts as unread and shows its preview.
    popup->close(nullptr);
    ASSERT_TRUE(stepUntil([&] { return !popup->isVisible(); }));
    ASSERT_TRUE(server->run("send 3000 byte 1 string 'Lan' string 'welcome' int 1002"));
    ASSERT_TRUE(stepUntil([&] { return log->getLines().size() == 5; }));
    EXPECT_EQ(chat->getUnreadCount(), 1);
    EXPECT_TRUE(chat->isPreviewShown());
    EXPECT_EQ(chat->getPreviewText()->getString(), "welcome");

    // Two players sit down; neither a picture that does not decode nor one that announces a
    // huge size replaces their default avatars.
    ASSERT_TRUE(stepUntil([] { return seat(2) != nullptr && seat(3) != nullptr; }));
    EXPECT_EQ(seat(2)->getNameLabel()->getString(), "Binh");
    EXPECT_EQ(seat(3)->getNameLabel()->getString(), "Chi");
    Node* brokenDefault = seat(2)->getAvatar();
    Node* hugeDefault = seat(3)->getAvatar();
    ASSERT_TRUE(stepUntil([&] {
        return portal.countRequests("/avatar/broken.png") >= 1 &&
               portal.countRequests("/avatar/huge.png") >= 1;
    }));
    // Every download has been answered and handed over.
    ASSERT_TRUE(stepUntil([] { return HttpClient::getInstance()->getPendingCount() == 0; }));
    EXPECT_EQ(seat(2)->getAvatar(), brokenDefault);
    EXPECT_EQ(seat(3)->getAvatar(), hugeDefault);

    // Leaving outside a hand: 3008 with an empty body, the server's 3009 closes the table.
    Director::getInstance()->tapNode(view()->getTableInfoView()->getQuitButton());
    ASSERT_TRUE(stepUntil([&] { return server->countReceived(3008) == 1; }));
    EXPECT_TRUE(framesOf(3008)[0].empty());
    ASSERT_TRUE(stepUntil([&] { return lobby.left && view() == nullptr; }));
    EXPECT_EQ(SocketListenerTLMN::gameController, nullptr);
    EXPECT_EQ(Director::getInstance()->getSceneStackDepth(), 2);
}

// The running module's screen port carries a score update (1007) and a mini-game win (1020)
// from the lobby dispatcher to every seat showing that user; 1007 for the player also moves
// the player's own gold.
class ScoreUpdateSocketTest : public TableJoinSocketTest {
protected:
    LobbyScreenPort screens;
};

TEST_F(ScoreUpdateSocketTest, SeatsShowTheirUsersNewGold) {
    connect("TienLenDL", new SocketListenerTLMN());
    ASSERT_TRUE(stepUntil([&] { return lobby.config; }));
    sendJoin();
    ASSERT_TRUE(stepUntil([] { return view() != nullptr && seat(1) != nullptr; }));
    ASSERT_EQ(seat(1)->getShownMoney(), 9000000);
    ScreenPort::install(&screens);
    UserVO::userId = 1001;
    UserVO::setGold(5000000000LL);

    struct Row {
        const char* what;
        std::string frame;
        int64_t lan, me, ownGold;  // seat 1, seat 0, UserVO's gold afterwards
    };
    const Row rows[] = {
        {"another player's score", "send 1007 int 1002 byte 0 long 123456789012 long 0 long 0 int 4 int 2",
         123456789012LL, 5000000000LL, 5000000000LL},
        {"the player's score", "send 1007 int 1001 byte 0 long 6100000000 long 0 long 0 int 9 int 3",
         123456789012LL, 6100000000LL, 6100000000LL},
        {"a mini-game win", "send 1020 int 1002 byte 0 long 7000000 int 0", 7000000, 6100000000LL,
         6100000000LL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(server->run(r.frame));
        ASSERT_TRUE(
            stepUntil([&] { return seat(1)->getShownMoney() == r.lan && seat(0)->getShownMoney() == r.me; }));
        EXPECT_EQ(UserVO::getGold(), r.ownGold);
    }
    EXPECT_EQ(UserVO::winCount, 9);
    EXPECT_EQ(UserVO::loseCount, 3);
}

}  // namespace
