/*
 * Runs the lobby chat view against a live dev server and reads back what the view shows. A typed
 * line travels from the input box through the shared SocketEV to the server, and the copy that
 * comes back ends up in the text scroll, which lines() turns into plain strings. Answers arrive
 * some time after a request, so the test waits on a condition before it checks the log. The
 * character limit is tested on the box alone, without a connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServer.h"
#include "LobbyFixture.h"
#include "com/security/model/RankVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/CommandIds.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "engine/label/Label.h"
#include "lobby/LobbyChatLayout.h"
#include "support/FrameWait.h"
#include "ui/StringUtil.h"
#include "ui/TextScroll.h"

namespace lobbytest {
namespace {

class LobbyChatTest : public LobbyTest {
protected:
    static std::vector<std::string> lines(LobbyChatLayout* chat) {
        std::vector<std::string> out;
        for (eng::Label* line : chat->getTextScroll()->getLines()) out.push_back(line->getString());
        return out;
    }
};

// Against the dev game server on loopback: the history and the server's copy of a typed line
// fill the log; an empty box sends nothing; leaving the screen empties the log.
TEST_F(LobbyChatTest, HistoryAndTypedLinesOverTheSocket) {
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    UserVO::setToken("dev-token");
    SocketEV* socket = SocketEV::getInstance();
    socket->setGameId("TienLenDL");
    socket->setListener(new SocketListener(), nullptr);
    LobbyChatLayout* chat = LobbyChatLayout::create();
    scene->addChild(chat);
    socket->connect("127.0.0.1", server.port());
    // The server must have received this command before the chat starts, which proves the
    // connection is up and carrying packets.
    ASSERT_TRUE(testsupport::stepUntil([&] { return server.countReceived(CommandIds::kGameConfig) > 0; }));
    chat->start();

    CPacket history(16);
    history.commandId = CommandIds::kLobbyChatHistory;
    history.controllerId = 1;
    socket->send(&history);
    ASSERT_TRUE(testsupport::stepUntil([&] { return lines(chat).size() == 2; }));
    EXPECT_EQ(lines(chat), (std::vector<std::string>{"Lan: Chào cả nhà", "Bình: Vào bàn nào"}));

    eng::EditBox* box = chat->getInputBox();
    // Return on an empty box; the count of exactly one kLobbyChat further down proves that this
    // sent nothing.
    box->beginEditing();
    box->pressReturn();
    box->beginEditing();
    box->typeText("hi");
    box->pressReturn();
    // The box is cleared by the return key itself, before any answer from the server is waited
    // for.
    EXPECT_EQ(box->getText(), "");
    ASSERT_TRUE(server.waitForCommand(CommandIds::kLobbyChat));
    ASSERT_TRUE(testsupport::stepUntil([&] { return lines(chat).size() == 3; }));
    EXPECT_EQ(lines(chat).back(), "DevPlayer: hi");
    EXPECT_EQ(server.countReceived(CommandIds::kLobbyChat), 1u);
    for (const auto& f : server.received()) {
        if (f.command != CommandIds::kLobbyChat) continue;
        MessageBuffer body(f.payload.data(), static_cast<int>(f.payload.size()));
        EXPECT_EQ(body.getString(), "hi");
        // Two of the four bytes are the text "hi", so the packet holds one string and no further
        // fields.
        EXPECT_EQ(f.payload.size(), 4u);
    }

    CPacket top(16);
    top.commandId = CommandIds::kTopUsers;
    top.controllerId = 1;
    socket->send(&top);
    ASSERT_TRUE(server.waitForCommand(CommandIds::kTopUsers));

    // The scene may hold the last reference, so this one keeps the chat alive for the check after
    // its removal.
    eng::RefPtr<LobbyChatLayout> keep(chat);
    chat->removeFromParent();
    EXPECT_TRUE(lines(chat).empty());
}

// The box takes at most 300 characters.
TEST_F(LobbyChatTest, InputIsCappedAt300Characters) {
    LobbyChatLayout* chat = LobbyChatLayout::create();
    scene->addChild(chat);
    eng::EditBox* box = chat->getInputBox();
    box->beginEditing();
    std::string text;
    // This letter takes two bytes in UTF-8: 310 of them are 620 bytes, and a limit counted in
    // bytes would stop at 150 letters.
    for (int i = 0; i < 310; ++i) text += "ă";
    box->typeText(text);
    EXPECT_EQ(StringUtil::utf8Length(box->getText()), 300u);
    box->endEditing();
}

}  // namespace
}  // namespace lobbytest
