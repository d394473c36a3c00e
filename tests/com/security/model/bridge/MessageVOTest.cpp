/*
 * Drives the notices of MessageVO from request to delegate call: an answer is scripted for the
 * notice address, a poll or direct call sends the request, and a stepped frame delivers the
 * answer. Notices then wait in a prepared list until they are moved to the running list, and an id
 * present in either list is turned away. The fixture applies a configuration and sets a token
 * before it creates MessageVO. Recorder counts the delegate calls, which lets tests tell a silent
 * discard from an announced change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "com/security/model/MessageVO.h"
#include "com/security/network/ClientListener.h"
#include "ui/EngineScreenPort.h"

namespace {

constexpr const char* kNoticeUrl = "http://127.0.0.1:18080/notices?t=";

// Counts calls, not notices: a batch of two new notices raises loaded by one.
struct Recorder : MessageDelegate {
    int loaded = 0;
    int changed = 0;
    void onMessageLoaded() override { ++loaded; }
    void onMessageChange() override { ++changed; }
};

struct QuietListener : ClientListener {
    void onFinishConnect(bool) override {}
    void onDisconnected(int) override {}
    void onReceived(CPacket*) override {}
};

std::string remoteConfig(const std::string& extra = "") {
    // The extra text lands just before the closing brace, so it must begin with a comma unless it
    // is empty. The %s in apid is replaced by the escaped token, so the token "tok" gives an
    // address ending in t=tok.
    return std::string(R"({"pd":"127.0.0.1:1","ad":"127.0.0.1:1","md":"127.0.0.1:1",)") +
           R"("apid":"http://127.0.0.1:18080/notices?t=%s","gk_fee":"","app_id":"","fb_app_id":"",)" +
           R"("fb_url":"","phone":"","bip":"")" + extra + "}";
}

st_NotifyMessage2 notice(int id) {
    st_NotifyMessage2 n;
    n.id = id;
    n.formatText = "n" + std::to_string(id);
    return n;
}

class MessageVOTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(remoteConfig()));
        UserVO::setToken("tok");
        // An ec other than 0 means no list is taken, so polls can be counted without notices being
        // added.
        http_->answerPrefix(kNoticeUrl, 200, R"({"ec":1})");
        vo = MessageVO::getInst();
        vo->addDelegate(&recorder);
    }
    void TearDown() override {
        // MessageVO goes before the base TearDown destroys the HTTP client that carries its
        // requests.
        MessageVO::destroyInstance();
        BridgeTest::TearDown();
    }

    size_t polls() const {
        size_t n = 0;
        // A reverse search from position 0 can match at the start alone, which makes this a prefix
        // test that ignores the token at the end.
        for (const auto& u : urls())
            if (u.rfind(kNoticeUrl, 0) == 0) ++n;
        return n;
    }
    std::vector<int> ids(const MessageVO::NoticeList& list) const {
        std::vector<int> out;
        for (const auto& n : list) out.push_back(n->id);
        return out;
    }

    MessageVO* vo = nullptr;
    Recorder recorder;
};

TEST_F(MessageVOTest, PollsAtOnceThenEverySixtySeconds) {
    vo->onScheduleNotiText();
    EXPECT_EQ(polls(), 1u);
    // Stops one second short of the interval; the single frame after it completes the 60 seconds
    // and brings the second poll.
    eng::Director::getInstance()->advance(59.0f, 1.0f);
    EXPECT_EQ(polls(), 1u);
    frame(1.0f);
    EXPECT_EQ(polls(), 2u);
    eng::Director::getInstance()->advance(60.0f, 1.0f);
    EXPECT_EQ(polls(), 3u);

    vo->unScheduleNoTiText();
    // Two more intervals pass here, so a timer still running would have raised the count from 3 to
    // 5.
    eng::Director::getInstance()->advance(120.0f, 1.0f);
    EXPECT_EQ(polls(), 3u);
}

TEST_F(MessageVOTest, PollsOnlyWhileNoGameServerDeliversNotices) {
    // Without a listener the timed poll goes out. With one, the game id decides: TaiXiu and
    // MiniGame still poll, TienLenDL and Minipoker do not.
    const struct {
        bool listener;
        const char* game;
        bool polls;
    } rows[] = {
        {false, "", true},        {true, "TienLenDL", false}, {true, "TaiXiu", true},
        {true, "MiniGame", true}, {true, "Minipoker", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.game);
        SocketEV* socket = SocketEV::getInstance();
        socket->setListener(row.listener ? new QuietListener : nullptr, nullptr);
        socket->setGameId(row.game);
        http_->reset();
        http_->answerPrefix(kNoticeUrl, 200, R"({"ec":1})");
        vo->onScheduleNotiText();  // the first request goes out whatever the connection
        // Takes the immediate request out of the count, so the check below sees the timed poll
        // alone, 1 or 0.
        http_->reset();
        http_->answerPrefix(kNoticeUrl, 200, R"({"ec":1})");
        eng::Director::getInstance()->advance(60.0f, 1.0f);
        EXPECT_EQ(polls(), row.polls ? 1u : 0u);
        vo->unScheduleNoTiText();
        // Drops the listener and game id of this row before the next one sets its own.
        SocketEV::destroyInstance();
    }
}

TEST_F(MessageVOTest, TableOpenDiscardsNoticesAndHoldsThePollUntilItCloses) {
    vo->onScheduleNotiText();
    vo->setAllowNoti(false);
    vo->addMessages({notice(1), notice(2)});
    vo->addMessage(std::make_unique<st_NotifyMessage2>(notice(3)));  // freed, not kept
    EXPECT_TRUE(vo->getPreparedList().empty());
    EXPECT_EQ(recorder.loaded, 0);

    // More than three intervals pass, yet the count stays at the one immediate request.
    eng::Director::getInstance()->advance(200.0f, 1.0f);
    EXPECT_EQ(polls(), 1u);
    vo->setAllowNoti(true);
    // One second is enough after reopening: the held poll goes out at the next step instead of
    // waiting for another full 60 seconds.
    frame(1.0f);
    EXPECT_EQ(polls(), 2u);
}

TEST_F(MessageVOTest, AnIdAlreadyRunningOrPreparedIsNotTakenTwice) {
    vo->addMessages({notice(7), notice(8)});
    ASSERT_EQ(vo->movePreparedToRunning().size(), 2u);
    // 7 and 8 are running and the second 9 repeats one just prepared, so 9 and 10 remain, in
    // arrival order. The delegate hears once for this batch and once for the first, hence 2.
    vo->addMessages({notice(7), notice(9), notice(9), notice(8), notice(10)});
    EXPECT_EQ(ids(vo->getRunningList()), (std::vector<int>{7, 8}));
    EXPECT_EQ(ids(vo->getPreparedList()), (std::vector<int>{9, 10}));
    EXPECT_EQ(recorder.loaded, 2);

    // Once the ticker drops a notice its id may come again.
    EXPECT_TRUE(vo->removeRunningMessage(vo->getRunningList()[0].get()));
    vo->addMessage(std::make_unique<st_NotifyMessage2>(notice(7)));
    EXPECT_EQ(ids(vo->getPreparedList()), (std::vector<int>{9, 10, 7}));
}

TEST_F(MessageVOTest, ServerNoticesOfTheDispatcherReachTheTicker) {
    EngineScreenPort().addNotices({notice(4), notice(5)});
    EXPECT_EQ(ids(vo->getPreparedList()), (std::vector<int>{4, 5}));
    EXPECT_EQ(recorder.loaded, 1);
}

TEST_F(MessageVOTest, ListAnswerBuildsNoticesInOrder) {
    http_->reset();
    // Of the four entries, the bare 7 is skipped because it is no object and the last repeats id
    // 5, which leaves two. The number 5.0 still reads as id 5, while the text "6" reads as 0.
    http_->answerPrefix(kNoticeUrl, 200,
                        R"({"ec":0,"da":[{"id":5.0,"time":30,"formatText":"Hu #","normalColor":[255,16,1],)"
                        R"("elements":["A","B"],"colors":[[1,2,3],[4,5,6]]},)"
                        R"({"id":"6","time":"x","elements":[3]},7,{"id":5}]})");
    vo->requestHttpHistoryMinipoker();
    frame();
    ASSERT_EQ(vo->getPreparedList().size(), 2u);
    const st_NotifyMessage2& a = *vo->getPreparedList()[0];
    EXPECT_EQ(a.id, 5);
    EXPECT_EQ(a.time, 30);
    EXPECT_EQ(a.formatText, "Hu #");
    EXPECT_EQ(a.normalColor.r, 255);
    EXPECT_EQ(a.normalColor.g, 16);
    EXPECT_EQ(a.normalColor.b, 1);
    EXPECT_EQ(a.elements, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(a.colors.size(), 2u);
    EXPECT_EQ(a.colors[1].g, 5);
    // Mistyped members read their defaults.
    const st_NotifyMessage2& b = *vo->getPreparedList()[1];
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(b.time, 0);
    EXPECT_EQ(b.elements, (std::vector<std::string>{""}));
    EXPECT_EQ(recorder.loaded, 1);
}

TEST_F(MessageVOTest, AnswerOfRunningIdsAddsNothingButStillTellsTheTicker) {
    vo->addMessages({notice(3)});
    vo->movePreparedToRunning();
    // Zeroed after the setup batch, so the count checked below belongs to the answer alone.
    recorder.loaded = 0;
    http_->reset();
    http_->answerPrefix(kNoticeUrl, 200, R"({"ec":0,"da":[{"id":3},{"id":3}]})");
    vo->requestHttpHistoryMinipoker();
    frame();
    EXPECT_TRUE(vo->getPreparedList().empty());
    EXPECT_EQ(recorder.loaded, 1);
}

TEST_F(MessageVOTest, FailedOrRefusedListChangesNothing) {
    // Where the body is a JSON object it carries a usable notice, so the status or the ec must be
    // what stops it. The ec has to be the integer 0: -7, a missing member and the text "0" all
    // count as refusals.
    const struct {
        const char* name;
        bool fail;
        int status;
        const char* body;
    } rows[] = {
        {"no answer", true, 0, ""},
        {"server error", false, 500, R"({"ec":0,"da":[{"id":1}]})"},
        {"refused", false, 200, R"({"ec":-7,"da":[{"id":1}]})"},
        {"no ec", false, 200, R"({"da":[{"id":1}]})"},
        {"ec not an int", false, 200, R"({"ec":"0","da":[{"id":1}]})"},
        {"not JSON", false, 200, "<html>"},
        {"not an object", false, 200, "[1]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        http_->reset();
        if (row.fail)
            http_->failPrefix(kNoticeUrl);
        else
            http_->answerPrefix(kNoticeUrl, row.status, row.body);
        vo->requestHttpHistoryMinipoker();
        frame();
        EXPECT_TRUE(vo->getPreparedList().empty());
        EXPECT_EQ(recorder.loaded, 0);
    }
}

TEST_F(MessageVOTest, TokenIsEscapedIntoTheListAddress) {
    UserVO::setToken("a b&c/=");
    vo->requestHttpHistoryMinipoker();
    // The request is recorded when it is sent, so its address can be read without stepping a
    // frame.
    ASSERT_EQ(urls().size(), 1u);
    // Space, &, / and = become %20, %26, %2F and %3D; left raw, the & would end the token's query
    // value early. The log is searched for both the raw and the escaped form.
    EXPECT_EQ(urls()[0], std::string(kNoticeUrl) + "a%20b%26c%2F%3D");
    EXPECT_FALSE(logHas("a b&c"));
    EXPECT_FALSE(logHas("a%20b%26c"));
}

TEST_F(MessageVOTest, ReadFlagsOfConfigurationNoticesSurviveARestart) {
    ASSERT_TRUE(ConfigLoader::getInstance()->applyRemoteConfig(remoteConfig(
        R"(,"info":{"news":{"a":{"id":11,"name":"N11","url":"u","des":"d","path":"p"},"b":{"id":12,"name":"N12"}}})")));
    vo->startLoadMessage();
    EXPECT_TRUE(vo->isLoaded());
    ASSERT_EQ(vo->getAllMessages().size(), 2u);
    EXPECT_EQ(vo->getUnreadMessages().size(), 2u);
    EXPECT_EQ(recorder.loaded, 1);

    // Marks id 11, so 12 is the one left unread. This tells the delegate through onMessageChange,
    // while loading went through onMessageLoaded.
    vo->markAsRead(vo->getAllMessages()[0]);
    EXPECT_EQ(recorder.changed, 1);
    ASSERT_EQ(vo->getUnreadMessages().size(), 1u);
    EXPECT_EQ(vo->getUnreadMessages()[0].id, 12);
    EXPECT_EQ(MessageVO::getMessageKey(11), "messkey_11");

    // A new store on the same file shows that the flag reached the disk. The next load then has to
    // take it from the messkey_11 entry rather than from memory.
    restart();
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("messkey_11", false));
    vo->startLoadMessage();
    ASSERT_EQ(vo->getUnreadMessages().size(), 1u);
    EXPECT_EQ(vo->getUnreadMessages()[0].id, 12);
    EXPECT_TRUE(vo->getAllMessages()[0].read || vo->getAllMessages()[1].read);
}

}  // namespace
