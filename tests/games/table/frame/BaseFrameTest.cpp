/*
 * Tests the frame that card tables share, using a minimal view and controller in place of a real
 * game. A table is opened through TableGate, which builds the scene and fills in the controller
 * pointer; the join is then reported to the controller, which switches the view into table mode.
 * The tests cover that path, the way back to the lobby, the room commands and a leave asked for
 * during a hand. View and controller are freed separately, so several tests check that either one
 * can go first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TableFrameSupport.h"
#include "com/security/model/ConfigLoader.h"
#include "com/security/model/MessageVO.h"
#include "com/security/model/UserVO.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/dispatcher/BodyBuilder.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/test/SceneDump.h"
#include "games/table/BaseController.h"
#include "games/table/BaseGameView.h"
#include "games/table/Hu_TrungHuPopup.h"
#include "games/table/TableCommandIds.h"
#include "games/table/TableGate.h"
#include "games/table/TableInfoView.h"
#include "minigames/MiniGameButton.h"
#include "minigames/minipoker/MiniPokerButton.h"
#include "support/SceneChecks.h"
#include "ui/ChatButton.h"
#include "ui/ChatLayout.h"
#include "ui/ChatView.h"
#include "ui/TextScroll.h"
#include "ui/WaitingScreen.h"

using namespace eng;
using disptest::Body;

namespace {

// Gives the tests a way to report a successful join, which in turn calls the base controller's own
// handling.
class TestController : public BaseController {
public:
    explicit TestController(BaseGameView* view) : BaseController(view) {}
    void joinRoomSuccess() {
        ++joins;
        onJoinRoomSuccess();
    }
    int joins = 0;
};

// A seat that records the emoticons it shows.
class RecordingSeat : public IProfileChat {
public:
    void showEmoticon(Node* node) override { emoticons.push_back(node); }
    void showChatText(Node*) override {}
    Vec2 getPos() override { return Vec2(); }
    // Holds references, so a recorded node stays valid even after the view has let go of it.
    std::vector<RefPtr<Node>> emoticons;
};

// The least game on the frame: a four-chair view holding its controller, bar and seats.
class TestView : public BaseGameView {
public:
    static constexpr int kTag = 1;
    // Shared by every test in the process, so the fixture sets it back to 0 before each one.
    static int scenesMade;

    // Handed to TableGate as the function that makes the table. Counting here shows whether the
    // gate really built a scene or just returned.
    static Scene* scene() {
        ++scenesMade;
        Scene* s = Scene::create();
        // The tag is how the gate and openView find the view inside its scene, so both must use
        // kTag.
        s->addChild(createRef<TestView>(), 0, kTag);
        return s;
    }
    // Runs both base initialisers first and gives up if either fails, before a controller or bar
    // is made. The controller is made here but not deleted by this class; the fixture or the test
    // frees it.
    bool init() override {
        if (!Layer::init() || !BaseGameView::init()) return false;
        setBaseController(new TestController(this));
        TableInfoView* bar = TableInfoView::create();
        addChild(bar, 9999);
        setTableInfoView(bar);
        // Four chairs make 0 to 3 valid, which the emoticon rows rely on: chair 3 exists but is
        // empty, and 200 is out of range.
        setChairCount(4);
        return true;
    }
    // The cast holds because init installs a TestController. After setBaseController(nullptr) it
    // gives null, so fetch the pointer before that call.
    TestController* controller() const { return static_cast<TestController*>(getBaseController()); }
};
int TestView::scenesMade = 0;

std::vector<char> jackpot() {
    return Body(TableCommandIds::kJackpotWon)
        .intv(0)
        .str("")
        .intv(1)
        .intv(2)
        .intv(0)
        .str("H")
        .shortv(0)
        .str("S")
        .longv(9);
}

size_t countText(const std::string& text) {
    return findByText(Director::getInstance()->getRunningScene(), text).size();
}

// Packets made here go straight to the controller and not through the socket, so the header has to
// be parsed by hand before the command can be read.
CPacket delivered(const std::vector<char>& body) {
    CPacket p(body.data(), static_cast<int>(body.size()));
    p.parseHeader();
    return p;
}

class BaseFrameTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        TestView::scenesMade = 0;
        UserVO::userId = 42;
        // Starts with notifications allowed, so a test can see that joining turns them off.
        MessageVO::getInst()->setAllowNoti(true);
    }
    // Frees the controller while the scene still exists, before the base tears it down. Deleting
    // null does nothing, but a test that frees the controller itself must also null the pointer,
    // or it would be deleted twice here.
    void TearDown() override {
        delete gameController;
        gameController = nullptr;
        TableTest::TearDown();
    }

    // The view of the open table.
    TestView* openView() const {
        // Returns null when no scene runs, when nothing carries the tag, or when the tagged node
        // is another type.
        Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<TestView*>(running->getChildByTag(TestView::kTag)) : nullptr;
    }
    // Lets a frame pass so the new scene is the running one before the join is reported. If the
    // gate opens nothing, no join is reported and the view already open, if there is one, is
    // returned.
    TestView* joinTable() {
        BaseController* c = TableGate::open(gameController, &TestView::scene, TestView::kTag, true);
        frame();
        if (c) static_cast<TestController*>(c)->joinRoomSuccess();
        return openView();
    }

    // Filled in by TableGate::open and owned by the fixture. A set pointer stands for an open
    // table, so it must go back to null before another can be opened.
    BaseController* gameController = nullptr;
};

TEST_F(BaseFrameTest, JoinGateBuildsOneTableAtATime) {
    struct Row {
        const char* name;
        bool stopCover;  // a join stops the cover, a restore does not
        bool opens;
        int scenes;
    };
    // The rows run one after another on the same gate. The first builds the table; the other two
    // must return null, keep the scene count at 1 and leave the controller as it was.
    const Row rows[] = {
        {"3005 with nothing open", true, true, 1},
        {"a second 3005", true, false, 1},
        {"a 3900 restore while open", false, false, 1},
    };
    WaitingScreen::startWaitingScreen(0);
    const size_t lobbyDepth = director()->getSceneStackDepth();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BaseController* before = gameController;
        BaseController* opened =
            TableGate::open(gameController, &TestView::scene, TestView::kTag, r.stopCover);
        frame();
        EXPECT_EQ(opened != nullptr, r.opens);
        EXPECT_EQ(TestView::scenesMade, r.scenes);
        // The table adds exactly one scene on top of the lobby, and a refused open must not push a
        // second.
        EXPECT_EQ(director()->getSceneStackDepth(), lobbyDepth + 1);
        if (!r.opens) {
            EXPECT_EQ(gameController, before);
        }
    }
    EXPECT_EQ(openView()->getBaseController(), gameController);
    // The first row took the cover away, and the refused rows didn't bring it back.
    EXPECT_FALSE(WaitingScreen::isDisableTouch);

    // Freed by the lobby on leaving; a restore after that opens the table again, cover kept.
    delete gameController;
    // Deleting alone isn't enough: the gate would still see a set pointer and refuse the restore
    // below.
    gameController = nullptr;
    director()->popScene();
    frame();
    WaitingScreen::startWaitingScreen(0);
    EXPECT_NE(TableGate::open(gameController, &TestView::scene, TestView::kTag, false), nullptr);
    EXPECT_EQ(TestView::scenesMade, 2);
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    // The cover is global state, so it is stopped here and doesn't carry over into the next test.
    WaitingScreen::stopWaitingScreen();
}

TEST_F(BaseFrameTest, JoiningAsksForHistoryAndSwitchesTheTableOn) {
    EXPECT_TRUE(MessageVO::getInst()->isAllowNoti());
    TestView* view = joinTable();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(MessageVO::getInst()->isAllowNoti());
    // The Tai Xiu bubble moves onto the table at its left edge; Mini Poker is not enabled here.
    MiniGameButton* bubble = MiniGameButton::getInstace();
    EXPECT_EQ(bubble->getParent(), view);
    EXPECT_TRUE(bubble->isInGame());
    EXPECT_EQ(MiniPokerButton::getInstace()->getParent(), nullptr);
    // Joining sends one packet and no more, the request for the chat history, with an empty
    // payload.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, TableCommandIds::kRoomHistoryChat);
    EXPECT_TRUE(sent[0].payload.empty());
    EXPECT_EQ(count("in"), 1u);

    // Another player leaves: a sound, the buttons stay in table mode; the local player leaving
    // puts them back.
    view->playerLeaveRoom(2, 0);
    EXPECT_EQ(count("out"), 1u);
    EXPECT_TRUE(bubble->isInGame());
    view->playerLeaveRoom(0, 0);
    EXPECT_EQ(count("out"), 2u);
    EXPECT_FALSE(bubble->isInGame());

    // The lobby frees the controller, then the scene goes: the view forgets it, the poll is back.
    delete gameController;
    gameController = nullptr;
    // Deleting the controller clears the view's pointer to it, so the view can live on until its
    // scene is popped without calling a freed object.
    EXPECT_EQ(view->getBaseController(), nullptr);
    director()->popScene();
    frame();
    // Notifications return when the view goes with its scene, not when the local player leaves the
    // room.
    EXPECT_TRUE(MessageVO::getInst()->isAllowNoti());
}

TEST_F(BaseFrameTest, TheMiniGameBubblesMoveOntoTheTableAndBack) {
    const Size window = director()->getWinSize();
    struct Row {
        const char* name;
        const char* config;  // the remote configuration's mini-game switches
        bool miniPoker;
    };
    // Mini Poker joins the table only when the switch under the current game's id is 1. A 0 and a
    // missing id both leave it off, so the "Poker" entry in the last row does nothing for
    // TienLenDL.
    const Row rows[] = {
        {"Mini Poker off for the game", R"({"info":{"MiniGame":{"Minipoker":{"TienLenDL":0}}}})", false},
        {"Mini Poker on for the game", R"({"info":{"MiniGame":{"Minipoker":{"TienLenDL":1}}}})", true},
        {"Mini Poker on for another game", R"({"info":{"MiniGame":{"Minipoker":{"Poker":1}}}})", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(r.config));
        // The switch is looked up by this id, so it has to be set before the table is joined.
        SocketEV::getInstance()->setGameId("TienLenDL");
        // Stands in for the lobby. It sits in the scene below the table, so it outlives the pop
        // and can take the bubbles back.
        Layer* lobby = Layer::create();
        director()->getRunningScene()->addChild(lobby);
        MiniGameButton* bubble = MiniGameButton::getInstace();
        MiniPokerButton* poker = MiniPokerButton::getInstace();
        bubble->addToParent(lobby);
        poker->addToParent(lobby);
        // Out of a game the bubble sits half its width from the right edge; once on the table it
        // moves to the same distance from the left edge.
        bubble->setInGame(false);
        const float half = bubble->getContentSize().width / 2;
        EXPECT_EQ(bubble->getPosition(), Vec2(window.width - half, window.height - MiniGameButton::kFromTop));

        TestView* view = joinTable();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(bubble->getParent(), view);
        EXPECT_EQ(bubble->getZOrder(), MiniGameButton::kZOrder);
        EXPECT_FLOAT_EQ(bubble->getScale(), MiniGameButton::kScale);
        EXPECT_EQ(bubble->getPosition(), Vec2(half, window.height - MiniGameButton::kFromTop));
        EXPECT_EQ(poker->getParent(), r.miniPoker ? static_cast<Node*>(view) : lobby);
        // The Tai Xiu bubble has moved in every row, so the lobby keeps one child when Mini Poker
        // stays behind and none when it moves too.
        EXPECT_EQ(lobby->getChildrenCount(), r.miniPoker ? 0u : 1u);

        // The table goes; the bubbles outlive it and go back with the lobby.
        view->onOutRoom();
        delete gameController;
        gameController = nullptr;
        director()->popScene();
        frame();
        // The bubble is a shared instance that merely loses its parent when the table goes, so the
        // lobby has to add it again itself.
        EXPECT_EQ(bubble->getParent(), nullptr);
        EXPECT_FALSE(bubble->isInGame());
        bubble->addToParent(lobby);
        EXPECT_EQ(bubble->getParent(), lobby);
        // Takes the lobby and its bubbles out, so the next row begins with a new layer.
        lobby->removeFromParent();
    }
    // The game id is shared state too, so it is put back for the tests that follow.
    SocketEV::getInstance()->setGameId("");
}

// The Mini Poker bubble over a table shows nothing and takes no touch.
TEST_F(BaseFrameTest, TheMiniPokerBubbleLetsEveryTouchThrough) {
    TestView* view = joinTable();
    ASSERT_NE(view, nullptr);
    MiniPokerButton* poker = MiniPokerButton::getInstace();
    // Put on the view by hand, because joining doesn't move this bubble while its switch is off.
    poker->addToParent(view);
    EXPECT_EQ(poker->getChildrenCount(), 0u);
    EXPECT_FALSE(poker->isTouchEnabled());
    // A layer under the bubble, as the table's own touch handling is.
    struct Counter : Layer {
        int touches = 0;
        // The count is above 0 after the increment, so the layer claims every touch it is offered.
        bool onTouchBegan(Touch*) override { return ++touches > 0; }
    };
    RefPtr<Counter> counter(new Counter());
    // The RefPtr has its own reference, so the one that came with new is given back and the
    // counter is freed along with its last holder.
    counter->release();
    counter->init();
    counter->setTouchEnabled(true);
    view->addChild(counter.get(), 1);
    frame();
    director()->tap(Vec2(200, 200));
    frame();
    const int taps = counter->touches;
    // A bubble that swallowed the tap would leave this at 0.
    EXPECT_EQ(taps, 1);
}

TEST_F(BaseFrameTest, RoomCommandsReachTheView) {
    TestView* view = joinTable();
    ASSERT_NE(view, nullptr);
    TestController* controller = view->controller();
    TableInfoView* bar = view->getTableInfoView();
    ChatButton* chat = bar->getChatButton();
    TextScroll* log = chat->getChatView()->getLogPanel()->getLog();
    RecordingSeat seat;
    // Chair 1 alone gets a seat, so the emoticon rows for chairs 3 and 200 test a missing seat and
    // a chair number past the end.
    view->setProfile(1, &seat);

    struct Row {
        const char* name;
        std::vector<char> body;
        bool handled;
        size_t logLines;
        int unread;
        size_t emoticons;
        size_t popups;
    };
    // The expected numbers are running totals, not what each row adds. The history brings three
    // lines to the one already there, making 4, while the unread count stays at 1 because old
    // lines aren't news. A chat line cut short still counts as handled but adds nothing.
    const Row rows[] = {
        {"chat line", Body(3000).byte(1).str("Lan").str("hi").intv(7), true, 1, 1, 0, 0},
        {"short chat line", Body(3000).byte(1).str("Lan"), true, 1, 1, 0, 0},
        {"emoticon", Body(3001).byte(4).byte(1).byte(0), true, 1, 1, 1, 0},
        {"emoticon on an empty chair", Body(3001).byte(4).byte(3).byte(0), true, 1, 1, 1, 0},
        {"emoticon beyond the chairs", Body(3001).byte(4).byte(200).byte(0), true, 1, 1, 1, 0},
        {"history of three",
         Body(3002)
             .intv(3)
             .byte(0)
             .intv(1)
             .str("A")
             .str("a")
             .byte(1)
             .intv(2)
             .str("B")
             .str("b")
             .byte(2)
             .intv(3)
             .str("C")
             .str("c"),
         true, 4, 1, 1, 0},
        {"jackpot won", jackpot(), true, 4, 1, 1, 1},
        {"a second jackpot", jackpot(), true, 4, 1, 1, 2},
        {"jackpot total", Body(8612).longv(5), true, 4, 1, 1, 2},
        {"not a room command", Body(3014).byte(0), false, 4, 1, 1, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CPacket packet = delivered(r.body);
        EXPECT_EQ(controller->onRoomCommand(packet), r.handled);
        EXPECT_EQ(log->getLines().size(), r.logLines);
        EXPECT_EQ(chat->getUnreadCount(), r.unread);
        EXPECT_EQ(seat.emoticons.size(), r.emoticons);
        EXPECT_EQ(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).size(), r.popups);
    }
    // History lines come in the server's order and leave the preview on the live line.
    EXPECT_EQ(log->getLines()[1]->getString(), "A: a");
    EXPECT_EQ(log->getLines()[3]->getString(), "C: c");
    EXPECT_EQ(chat->getPreviewText()->getString(), "hi");

    Node* popup = director()->getRunningScene()->getChildByTag(BaseGameView::kJackpotPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), BaseGameView::kJackpotPopupZOrder);
    // Two popups are open, and one call removes just one of them.
    controller->removePopupTrungHu();
    EXPECT_EQ(findAllOfType<Hu_TrungHuPopup>(director()->getRunningScene()).size(), 1u);
}

TEST_F(BaseFrameTest, ChatBeforeTheBarIsDropped) {
    // This view is never put in a scene, so the reference held here is the one that keeps it
    // alive, and the reset below frees it.
    RefPtr<TestView> view(createRef<TestView>());
    view->setTableInfoView(nullptr);
    // With no bar there is no chat log to write to, so the call has to return without touching
    // one.
    view->onPublicMessageInGame(0, "A", "a", 1, true);
    // A controller that outlives its view calls nothing on it.
    TestController* orphan = view->controller();
    // The view forgets the controller before it is freed, which leaves the controller to the test
    // to delete.
    view->setBaseController(nullptr);
    view.reset();
    frame();
    CPacket line = delivered(Body(3000).byte(1).str("Lan").str("hi").intv(7));
    // The command still counts as handled without a view, so the caller won't pass it on as
    // unknown.
    EXPECT_TRUE(orphan->onRoomCommand(line));
    orphan->onJoinRoomSuccess();
    delete orphan;
}

TEST_F(BaseFrameTest, LeavingDuringAHandWaitsForItsEnd) {
    struct Row {
        const char* name;
        std::vector<bool> presses;  // hand running at each press
        std::vector<std::string> tips;
        std::vector<int> sentAtPress;
        std::vector<int> sentAtHandEnd;
    };
    // Each press during a hand flips the request: one arms it, two cancel it, three arm it again.
    // Only an armed request sends the leave when the hand ends. Outside a hand the leave goes out
    // at once, and nothing is left for the end.
    const Row rows[] = {
        {"outside a hand", {false}, {}, {TableCommandIds::kLeaveRoom}, {}},
        {"mid-hand once", {true}, {"c_m1036"}, {}, {TableCommandIds::kLeaveRoom}},
        {"mid-hand twice", {true, true}, {"c_m1036", "c_m1035"}, {}, {}},
        {"mid-hand three times",
         {true, true, true},
         {"c_m1036", "c_m1035", "c_m1036"},
         {},
         {TableCommandIds::kLeaveRoom}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A controller without a view is enough here, and a new one per row starts with nothing
        // armed.
        TestController controller(nullptr);
        sent.clear();
        // Toasts from earlier rows may still be on the screen, so just those above this starting
        // count belong to the row.
        const size_t onBefore = countText(testsupport::messageText("c_m1036")),
                     offBefore = countText(testsupport::messageText("c_m1035"));
        for (bool running : r.presses) {
            controller.requestLeave(running);
            frame();
        }
        std::vector<std::string> tips;
        for (size_t i = onBefore; i < countText(testsupport::messageText("c_m1036")); ++i)
            tips.push_back("c_m1036");
        for (size_t i = offBefore; i < countText(testsupport::messageText("c_m1035")); ++i)
            tips.push_back("c_m1035");
        std::vector<std::string> expected = r.tips;
        // The tips were collected by key and not by time, so the expected list is sorted in
        // descending order to match. Three presses give c_m1036, c_m1035, c_m1036, which becomes
        // c_m1036, c_m1036, c_m1035.
        std::sort(expected.begin(), expected.end(), std::greater<>());
        EXPECT_EQ(tips, expected);
        EXPECT_EQ(sentCommands(), r.sentAtPress);
        // Keeps the packets sent by the presses apart from those sent at the end of the hand.
        sent.clear();
        controller.onHandEnded();
        EXPECT_EQ(sentCommands(), r.sentAtHandEnd);
        EXPECT_FALSE(controller.isLeaveAfterHand());
        // A second end must send nothing more, as the first one used up the request; the list
        // checked below is therefore unchanged.
        controller.onHandEnded();
        EXPECT_EQ(sentCommands(), r.sentAtHandEnd);
    }
    // Tien Len and Sam speak their own tips; the toast shows the key's text.
    TestController tlmn(nullptr);
    // The first key is the tip for arming the leave, so a single press during a hand shows
    // c_m2502_2.
    tlmn.setLeaveTips("c_m2502_2", "c_m2502_1");
    tlmn.requestLeave(true);
    frame();
    EXPECT_FALSE(findByText(director()->getRunningScene(), testsupport::messageText("c_m2502_2")).empty());
}

}  // namespace
