/*
 * Covers the chat at the game table from end to end: the scrolling log, emoticons and bubbles on
 * seats, the chat button with its unread badge and preview, and the popup that sends lines.
 * Received lines enter through the button, which passes them to the log and decides whether to
 * count and preview them. Outgoing ones leave through the popup into a recorder set by the
 * fixture. Timed behaviour is tested by advancing the clock to just before and just after the
 * moment of change, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/security/model/UserVO.h"
#include "com/security/network/CPacket.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/ChatButton.h"
#include "ui/ChatLayout.h"
#include "ui/ChatTextSpr.h"
#include "ui/ChatView.h"
#include "ui/GameChat.h"
#include "ui/PresetTextList.h"
#include "ui/SocketSend.h"
#include "ui/TextScroll.h"
#include "ui/toolkit/ToolkitFixture.h"

using namespace eng;

namespace {

// A packet as it left: command id and payload bytes.
struct Sent {
    int command;
    std::vector<uint8_t> payload;
};

class TableChatTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The button compares a line's sender with this id: lines from 7 or 9 are other players',
        // a line from 42 is the player's own.
        UserVO::userId = 42;
        SocketSend::setRecorder([this](const CPacket& p) {
            sent.push_back({p.commandId, std::vector<uint8_t>(p.getData(), p.getData() + p.getSize())});
        });
    }
    void TearDown() override {
        // Must come out while the fixture still exists, since the recorder appends to its list.
        SocketSend::setRecorder(nullptr);
        ToolkitTest::TearDown();
    }

    std::vector<Sent> sent;
};

// A seat that records what the table chat puts on it.
class RecordingSeat : public IProfileChat {
public:
    void showEmoticon(Node* node) override { emoticons.push_back(node); }
    void showChatText(Node* node) override { bubbles.push_back(node); }
    Vec2 getPos() override { return Vec2(); }
    // Holds a reference to each node, so a test can still ask for its parent after the scene has
    // let it go.
    std::vector<RefPtr<Node>> emoticons;
    std::vector<RefPtr<Node>> bubbles;
};

// Lines hang below the column's origin at negative heights, and the column rises as they are
// added. A change to either side alone would push the newest line off the bottom edge.
TEST_F(TableChatTest, LogStacksLinesUpFromTheBottomEdge) {
    TextScroll* log = TextScroll::create(Size(450, 280));
    scene->addChild(log);
    // Height of a one-line entry: font size 24 times 1.2 gives 28.8.
    const float row = 24 * 1.2f;
    log->addNewText("An", "one", false, 7);
    log->addNewText("Binh", "two", false, 8);
    log->addNewText("Chi", "three", false, 9);
    // The column slides to its new place, so its position is read only after the movement has had
    // time to end.
    advance(0.3f);
    ASSERT_EQ(log->getLines().size(), 3u);
    // The column's top sits at the sum of the heights: the newest line's bottom on the view's bottom.
    EXPECT_FLOAT_EQ(log->getColumn()->getPositionY(), 3 * row);
    EXPECT_FLOAT_EQ(log->getLines()[0]->getPositionY(), -row);
    // The third line sits at -86.4 and the column at 86.4, which puts that line's bottom at 0 in
    // the view.
    EXPECT_FLOAT_EQ(log->getLines()[2]->getPositionY(), -3 * row);
    EXPECT_EQ(log->getLines()[0]->getString(), "An: one");

    // A line wider than the view wraps, and the next starts below all its rows.
    log->addNewText("Dung", std::string(120, 'x'), false, 10);
    log->addNewText("Em", "after", false, 11);
    const Label* wide = log->getLines()[3];
    EXPECT_GT(wide->getLineCount(), 1u);
    // Three single rows, the whole wrapped line and the row of "Em" itself: a line's position is
    // its own bottom, so its height is part of the sum.
    EXPECT_FLOAT_EQ(log->getLines()[4]->getPositionY(), -(4 * row + wide->getContentSize().height));

    // System lines: red name over a yellow line; players: green name over white.
    log->addNewText("System", "notice", false, -1);
    // The name is a child label of the line, which lets it have a colour of its own.
    const Label* system = log->getLines().back();
    EXPECT_EQ(system->getColor(), Color3B(255, 255, 0));
    EXPECT_EQ(system->getChildren().front()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(log->getLines()[0]->getChildren().front()->getColor(), Color3B(0, 255, 0));

    // A reset empties the log and stacking starts again at one row, but the content height reached
    // so far is kept and does not shrink to fit the single new line.
    const float grown = log->getContentSize().height;
    log->onReset();
    log->addNewText("An", "again", false, 7);
    advance(0.3f);
    EXPECT_FLOAT_EQ(log->getColumn()->getPositionY(), row);
    EXPECT_FLOAT_EQ(log->getContentSize().height, grown);
}

// A long history keeps only the newest lines, stacked as before: the newest on the bottom edge,
// each line right under the one before, the oldest kept one at the top of the content.
TEST_F(TableChatTest, LongLogKeepsTheNewestLinesInPlace) {
    TextScroll* log = TextScroll::create(Size(450, 280));
    scene->addChild(log);
    const float row = 24 * 1.2f;
    // Goes far enough past the limit that old lines must be dropped again and again, and ends on a
    // number that is not a round multiple of the limit.
    const size_t added = 3 * TextScroll::kMaxLines + 7;
    for (size_t i = 0; i < added; ++i) {
        log->addNewText("n", std::to_string(i), false, 7);
        if (i % 97 == 0) advance(0.1f);  // some lines land while the column still moves
    }
    advance(0.3f);
    const auto& lines = log->getLines();
    ASSERT_EQ(lines.size(), TextScroll::kMaxLines);
    EXPECT_EQ(log->getColumn()->getChildren().size(), TextScroll::kMaxLines);
    // Lines are numbered from 0, so with the newest kMaxLines kept the oldest survivor is added -
    // kMaxLines and the last is added - 1.
    EXPECT_EQ(lines.front()->getString(), "n: " + std::to_string(added - TextScroll::kMaxLines));
    EXPECT_EQ(lines.back()->getString(), "n: " + std::to_string(added - 1));
    for (size_t i = 1; i < lines.size(); ++i)
        ASSERT_NEAR(lines[i]->getPositionY(), lines[i - 1]->getPositionY() - row, 0.01f) << i;
    // A line's place in the view is the column's position plus its own. Checking the sum matters
    // because dropping lines may shift both, while the picture on screen must stay the same.
    const float columnY = log->getColumn()->getPositionY();
    EXPECT_NEAR(columnY + lines.back()->getPositionY(), 0, 0.01f);
    // Line positions are bottoms, so one more row gives the upper edge of the oldest line, which
    // is also where the content must end.
    const float top = columnY + lines.front()->getPositionY() + row;
    EXPECT_NEAR(top, row * TextScroll::kMaxLines, 0.05f);
    EXPECT_NEAR(log->getContentSize().height, top, 0.05f);
}

TEST_F(TableChatTest, EmoticonsReachOnlySeatsThatExist) {
    GameChat chat;
    chat.setChairCount(4);
    RecordingSeat seat;
    chat.setProfile(1, &seat);
    struct Row {
        int chair;
        int emoticon;
        size_t shown;
    };
    // The rows share one seat and run in order, so the last column is a running total: it stays 0
    // through the refused calls, then becomes 1 with emoticon 19 and 2 with emoticon 0. Valid
    // emoticons are 0 to 19.
    const Row rows[] = {
        {9, 3, 0},    // beyond the table
        {-1, 3, 0},   // negative chair
        {2, 3, 0},    // empty chair
        {1, 20, 0},   // no such emoticon
        {1, -1, 0},   // no such emoticon
        {1, 255, 0},  // no such emoticon
        {1, 19, 1},  {1, 0, 2},
    };
    for (const Row& r : rows) {
        chat.sendEmoticonToUser(r.chair, r.emoticon);
        EXPECT_EQ(seat.emoticons.size(), r.shown) << r.chair << " " << r.emoticon;
    }
    // The first node stored came from the row with emoticon 19; the refused calls before it left
    // nothing behind.
    EXPECT_EQ(static_cast<Sprite*>(seat.emoticons[0].get())->getDisplayName(), "chat/emo/emo19.png");

    // A seat that goes leaves the list.
    {
        // Chair 3 has to read as empty once this block ends and the seat is destroyed. Otherwise
        // the send after it would call into a dead object.
        RecordingSeat gone;
        chat.setProfile(3, &gone);
        EXPECT_EQ(chat.getProfile(3), &gone);
    }
    EXPECT_EQ(chat.getProfile(3), nullptr);
    chat.sendEmoticonToUser(3, 1);
}

TEST_F(TableChatTest, EmoticonPulsesFadesAndLeaves) {
    GameChat chat;
    chat.setChairCount(1);
    RecordingSeat seat;
    chat.setProfile(0, &seat);
    chat.sendEmoticonToUser(0, 5);
    ASSERT_EQ(seat.emoticons.size(), 1u);
    Node* emoticon = seat.emoticons[0].get();
    // The recording seat only stores the node, so the test puts it in the scene itself; its
    // actions need a running parent to make progress.
    scene->addChild(emoticon);
    // Still there after 5.0 seconds and gone by 5.3: the whole animation, removal included, has to
    // end between the two.
    advance(5.0f);
    EXPECT_EQ(emoticon->getParent(), scene.get());
    advance(0.3f);
    EXPECT_EQ(emoticon->getParent(), nullptr);
}

TEST_F(TableChatTest, BubbleStylesByTablePosition) {
    // Each style function maps a seat position to a bubble style number. The extra entries pin the
    // value used for a position outside the table.
    struct Row {
        int (*style)(int);
        std::vector<int> expected;  // positions 0.. then one past the table and -1
    };
    const Row rows[] = {
        {&GameChat::styleXocDia, {3, 1, 3, 1, 1, 1, 1, 4, 4, 2, 2}},
        {&GameChat::styleBaCay, {3, 1, 1, 2, 2, 4, 2, 2}},
        {&GameChat::styleLieng, {3, 2, 4, 2, 3, 1, 2, 2}},
        {&GameChat::styleDefault, {3, 1, 1, 2, 3, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        std::vector<int> got;
        // The last entry belongs to -1 and the rest to positions 0 upwards. With eight entries for
        // styleBaCay, n is 7: positions 0 to 6 are asked, then -1.
        const int n = static_cast<int>(r.expected.size()) - 1;
        for (int p = 0; p < n; ++p) got.push_back(r.style(p));
        got.push_back(r.style(-1));
        EXPECT_EQ(got, r.expected);
    }
}

TEST_F(TableChatTest, BubbleFitsItsTextAndEmptiesAfterThreeSeconds) {
    Node* holder = ChatTextSpr::getChatText("hi", 1);
    scene->addChild(holder);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* bubble = static_cast<Scale9Sprite*>(holder->getChildren().front());
    // A short text must not shrink the bubble below the natural size of its picture.
    EXPECT_GE(bubble->getContentSize().width, bubble->getOriginalSize().width);
    EXPECT_GE(bubble->getContentSize().height, bubble->getOriginalSize().height);
    EXPECT_EQ(holder->getContentSize(), bubble->getContentSize());

    // This holder is never added to the scene; only its sizes are checked, so the timing below
    // concerns the first one.
    Node* longHolder = ChatTextSpr::getChatText(std::string(200, 'w').c_str(), 3);
    auto* longBubble = static_cast<Scale9Sprite*>(longHolder->getChildren().front());
    auto* label = static_cast<Label*>(longBubble->getChildren().front());
    EXPECT_FLOAT_EQ(label->getDimensions().width, ChatTextSpr::kWrapWidth);
    // The bubble is 20 wider than the wrapped label, which leaves room around the text.
    EXPECT_FLOAT_EQ(longBubble->getContentSize().width, ChatTextSpr::kWrapWidth + 20);

    // 2.9 and then 3.1 seconds lie on either side of the three-second life. Only the bubble goes;
    // the empty holder stays in the scene and is left to its owner.
    advance(2.9f);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    advance(0.2f);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(holder->getParent(), scene.get());
}

TEST_F(TableChatTest, UnreadBadgeCountsOtherPlayersLiveLines) {
    ChatButton* button = ChatButton::create();
    scene->addChild(button);
    ChatLayout* log = button->getChatView()->getLogPanel();
    // The last argument marks a live line. Another player's id, a live line and a closed popup
    // together make a line count as unread.
    for (int i = 0; i < 3; ++i) button->receiveMsg(1, "Lan", "hi", 7, true);
    EXPECT_EQ(button->getUnreadCount(), 3);
    EXPECT_TRUE(button->isBadgeShown());
    EXPECT_EQ(button->getBadgeLabel()->getString(), "3");

    // Opening the popup counts as reading: badge and preview go away and the count returns to
    // zero.
    button->onChatClick(nullptr);
    EXPECT_FALSE(button->isBadgeShown());
    EXPECT_FALSE(button->isPreviewShown());
    EXPECT_EQ(button->getUnreadCount(), 0);
    // While the popup is open, lines go to the log only.
    button->receiveMsg(1, "Lan", "open", 7, true);
    EXPECT_EQ(button->getUnreadCount(), 0);
    button->getChatView()->hide(nullptr);
    button->receiveMsg(1, "Lan", "closed", 7, true);
    // The line that arrived while the popup was open was not held back for later, so counting
    // starts again at 1.
    EXPECT_EQ(button->getBadgeLabel()->getString(), "1");

    // The player's own line previews without counting; history reaches the log only.
    button->getChatView()->show();
    button->getChatView()->hide(nullptr);
    // Opening through the button clears the unread "closed" line, so the checks below start from a
    // count of zero.
    button->onChatClick(nullptr);
    button->getChatView()->hide(nullptr);
    button->receiveMsg(0, "Me", "mine", UserVO::userId, true);
    EXPECT_EQ(button->getUnreadCount(), 0);
    EXPECT_FALSE(button->isBadgeShown());
    EXPECT_TRUE(button->isPreviewShown());
    EXPECT_EQ(button->getPreviewText()->getString(), "mine");
    // Counted beforehand to show that a history line adds exactly one log entry while badge and
    // preview keep their state.
    const size_t before = log->getLog()->getLines().size();
    button->receiveMsg(2, "Old", "history", 9, false);
    EXPECT_EQ(log->getLog()->getLines().size(), before + 1);
    EXPECT_EQ(button->getUnreadCount(), 0);
    EXPECT_EQ(button->getPreviewText()->getString(), "mine");
}

TEST_F(TableChatTest, PreviewShowsFiveSecondsAfterTheNewestLine) {
    ChatButton* button = ChatButton::create();
    scene->addChild(button);
    button->receiveMsg(1, "A very long name here", "a line longer than seventeen", 7, true);
    // Long names are cut to their first eight characters, the space included, plus three dots.
    EXPECT_EQ(button->getPreviewName()->getString(), "A very l...");
    advance(3.0f);
    // Restarts the five seconds: this line is due to go at 8.0. The checks fall at 5.5, after the
    // first line's time, and at 8.1.
    button->receiveMsg(1, "Binh", "second", 7, true);
    // The first line's hide would fall here; the second line keeps its full five seconds.
    advance(2.5f);
    EXPECT_TRUE(button->isPreviewShown());
    EXPECT_EQ(button->getPreviewText()->getString(), "second");
    advance(2.6f);
    EXPECT_FALSE(button->isPreviewShown());
}

TEST_F(TableChatTest, SendingLinesEmoticonsAndPhrases) {
    ChatView* view = ChatView::create();
    scene->addChild(view);
    EditBox* box = view->getInputBox();
    struct Row {
        const char* typed;
        bool sent;
        const char* left;  // the box afterwards
    };
    // A refused line stays in the box, and a sent one empties it. The leading space of " hi" is
    // sent as typed, while a line beginning with "-money" goes out to nobody.
    const Row rows[] = {
        {"-money 100", false, "-money 100"},
        {" hi", true, ""},
        {"", false, ""},
        {"xin chao", true, ""},
    };
    for (const Row& r : rows) {
        sent.clear();
        box->setText(r.typed);
        view->send(nullptr);
        ASSERT_EQ(sent.size(), r.sent ? 1u : 0u) << r.typed;
        EXPECT_EQ(box->getText(), r.left);
        if (r.sent) {
            EXPECT_EQ(sent[0].command, 3000);
            // The text's length comes first in two bytes. These rows are short, so the high byte
            // is 0: " hi" becomes 0, 3, space, h, i.
            std::vector<uint8_t> expected = {0, static_cast<uint8_t>(std::string(r.typed).size())};
            for (char c : std::string(r.typed)) expected.push_back(static_cast<uint8_t>(c));
            EXPECT_EQ(sent[0].payload, expected);
        }
    }

    sent.clear();
    view->onEmoSelected(7);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 3001);
    EXPECT_EQ(sent[0].payload, (std::vector<uint8_t>{7, 0}));

    sent.clear();
    // Unlike an emoticon, which is sent as soon as it is chosen, a phrase only fills the box and
    // waits for the player to send it.
    view->onChatTextSelected("Nhanh len");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(box->getText(), "Nhanh len");
}

TEST_F(TableChatTest, TapLeftOfThePanelCloses) {
    ChatView* view = ChatView::create();
    scene->addChild(view);
    struct Row {
        float x;
        bool open;
    };
    // Both taps are at the same height, so only x decides: 650 falls left of the panel and closes
    // it, 900 falls on the panel and leaves it open.
    for (const Row& r : {Row{650, false}, Row{900, true}}) {
        view->show();
        // Gives the opening movement time to finish, so the tap meets the panel at its final
        // place.
        advance(0.3f);
        director()->tap(Vec2(r.x, 600));
        advance(0.3f);
        EXPECT_EQ(view->isVisible(), r.open) << r.x;
        // Brings the second row back to a closed popup, whatever the first tap did.
        view->hide(nullptr);
    }
}

TEST_F(TableChatTest, PhrasesPerGame) {
    struct Row {
        const char* game;
        size_t own;
        const char* first;
    };
    const Row rows[] = {
        {"BaCay", 7, "c_m1111_3c_0"},   {"Binh", 4, "c_m1111_mb_0"},       {"Lieng", 7, "c_m1111_l_0"},
        {"Samloc", 6, "c_m1111_tls_0"}, {"TienLenTT", 6, "c_m1111_tls_0"}, {"XocXoc", 7, "c_m1111_sd_0"},
        {"Poker", 0, "c_m1111_a_0"},
    };
    for (const Row& r : rows) {
        const auto keys = PresetTextList::phraseKeys(r.game);
        // A game's own phrases come first and nine common ones follow: BaCay has 7 + 9 = 16. Poker
        // has none of its own, so its list starts directly with the first common key.
        ASSERT_EQ(keys.size(), r.own + 9) << r.game;
        EXPECT_EQ(keys.front(), r.first);
        EXPECT_EQ(keys.back(), "c_m1111_a_8");
    }
    PresetTextList* list = PresetTextList::create("Poker");
    EXPECT_EQ(list->getPhrases().size(), 9u);
}

}  // namespace
