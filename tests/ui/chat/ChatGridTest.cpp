/*
 * Checks the quick-chat grids of phrases and emoticons through the real scene and touch path. The
 * fixture swaps the network for a recorder, so a tap on a cell runs through the director and the
 * grid and ends as a command id and payload bytes in a list the tests read. A further test changes
 * the current game and asks the screen port to reload the shared phrase list, which must then
 * match that game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/model/ConfigLoader.h"
#include "com/security/network/CPacket.h"
#include "com/security/network/SocketEV.h"
#include "ui/ChatTableView.h"
#include "ui/ChatTextItem.h"
#include "ui/EmoticonItem.h"
#include "ui/EngineScreenPort.h"
#include "ui/MultiRowTableViewUtil.h"
#include "ui/SocketSend.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

struct Sent {
    int command;
    std::vector<uint8_t> payload;
};

class ChatGridTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The recorder writes into this fixture, so TearDown has to take it out before the fixture
        // is destroyed.
        SocketSend::setRecorder([this](const CPacket& p) {
            sent.push_back({p.commandId, std::vector<uint8_t>(p.getData(), p.getData() + p.getSize())});
        });
    }
    void TearDown() override {
        SocketSend::setRecorder(nullptr);
        ToolkitTest::TearDown();
    }

    // Taps the middle of cell idx of the grid.
    void tapCell(ChatTableView* grid, unsigned idx) {
        // A failed ASSERT here returns from this helper only; the calling test goes on and fails
        // at its own check of what was sent.
        TableViewCell* cell = grid->getTable()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr) << idx;
        const Size size = cell->getContentSize();
        director()->tap(cell->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
        frame();
    }

    std::vector<Sent> sent;
};

TEST_F(ChatGridTest, PhrasesFollowTheGameOfEachLogin) {
    struct Row {
        const char* game;
        size_t count;
        const char* first;
    };
    // The last nine phrases are common to the games: 15 is 6 of the game's own plus 9, and TaiXiu
    // has just the 9.
    const Row rows[] = {
        {"Tala", 15, "c_m1111_tl_0"}, {"TienLenDL", 15, "c_m1111_tls_0"}, {"TaiXiu", 9, "c_m1111_a_0"}};
    EngineScreenPort screens;
    for (const Row& r : rows) {
        SocketEV::getInstance()->setGameId(r.game);
        // What the dispatcher asks for after an accepted game-server login.
        static_cast<ScreenPort&>(screens).reloadChatPhrases();
        ASSERT_EQ(ChatTextItem::chatSample.size(), r.count) << r.game;
        EXPECT_EQ(ChatTextItem::chatSample.front(), ConfigLoader::getInstance()->CFS(r.first)) << r.game;
        EXPECT_EQ(ChatTextItem::chatSample.back(), ConfigLoader::getInstance()->CFS("c_m1111_a_8"));
    }
}

TEST_F(ChatGridTest, TouchingACellSendsItAndClosesTheGrid) {
    ChatTextItem::chatSample = {"first", "second", "third", "fourth"};
    ChatTableView* phrases = ChatTableView::create(ChatTableView::Content::Phrases);
    ASSERT_NE(phrases, nullptr);
    // Touching a cell takes the grid off its parent; this reference keeps it alive so getParent()
    // can still be read afterwards.
    RefPtr<ChatTableView> keep(phrases);
    scene->addChild(phrases);
    frame();
    auto* cell = dynamic_cast<ChatTextItem*>(phrases->getTable()->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    // Three cells share the 1280-wide screen.
    EXPECT_EQ(cell->getContentSize(), Size(1280.0f / 3, 85));
    tapCell(phrases, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3000);
    // A two-byte length, high byte first, then the text: cell 1 holds "second", hence 0, 6 and six
    // letters.
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{0, 6, 's', 'e', 'c', 'o', 'n', 'd'}));
    EXPECT_EQ(phrases->getParent(), nullptr);

    sent.clear();
    ChatTableView* emoticons = ChatTableView::create(ChatTableView::Content::Emoticons);
    RefPtr<ChatTableView> keepToo(emoticons);
    scene->addChild(emoticons);
    frame();
    EXPECT_EQ(emoticons->numberOfCellsInTableView(emoticons->getTable()), 20u);
    tapCell(emoticons, 16);  // the top row shows first
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3001);
    // An emoticon travels as its index, here 16, followed by a zero byte, not as text.
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{16, 0}));
    EXPECT_EQ(emoticons->getParent(), nullptr);
}

}  // namespace
