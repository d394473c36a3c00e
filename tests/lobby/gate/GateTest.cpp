/*
 * Runs the loading scene against a local dev portal and checks where its gate leads: on to the
 * lobby, to a dialog or to the login panel. Tests prepare the portal or the hosts, call runGate(),
 * step frames until a state is reached and then read the layer, the dialogs, the portal's request
 * count and the calls recorded for the host. The preparation has to come before runGate(), because
 * the gate starts in the first frame. Waits are bounded, so a gate that hangs fails an assertion
 * instead of blocking the run.
 */
#include <rapidjson/document.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GateFixture.h"
#include "com/security/model/UserVO.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "lobby/LoginInRegisterFake.h"
#include "support/LogCapture.h"
#include "support/ParamName.h"
#include "ui/LabelUtil.h"

namespace gate_test {
namespace {

// The call the host receives each time the gate starts. It is compared as text, so spacing and
// member order count.
std::string loginCall() {
    return std::string(R"({"functionName":1,"params":[")") + ModuleSettings::kPublicKey + R"("]})";
}

// Builds the changes for serveConfigWith(): a notice under "m" with its mode, text and link, and
// the support id beside it. The whole "m" member is replaced, so nothing of the default notice
// remains. The JSON writer escapes quotes in the text and the link, which joining strings by hand
// would not do.
std::string noticeConfig(int mode, const std::string& msg, const std::string& link, int supportId = 0) {
    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    rapidjson::Value m(rapidjson::kObjectType);
    m.AddMember("m", mode, a);
    m.AddMember("msg", rapidjson::Value(msg.c_str(), a), a);
    m.AddMember("l", rapidjson::Value(link.c_str(), a), a);
    doc.AddMember("m", m, a);
    doc.AddMember("cskh_id", supportId, a);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return out.GetString();
}

// True once the fetch is settled, either with a loaded configuration or with the second attempt
// used up and a dialog open. The dialog is part of the condition because the count alone does not
// show that the attempt has ended.
bool configAnswered() {
    ConfigLoader* config = ConfigLoader::getInstance();
    return config->isLoaded() ||
           (config->getAttemptCount() == 2 && !DialogManager::getIns()->getDialogs().empty());
}

TEST_F(GateTest, ContinueHandsOverToTheLobbyWithTheInGameSheets) {
    // Mode 0 is the plain case: no notice is shown and the gate goes straight on.
    serveConfigWith(noticeConfig(0, "", ""));
    runGate();
    // Before the answer: 60 %, the first status text, no support button.
    EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 60);
    EXPECT_EQ(layer()->getStatusLabel()->getString(), text("c_m100"));
    EXPECT_FALSE(layer()->getSupportButton()->isVisible());
    EXPECT_EQ(hostCalls, std::vector<std::string>{loginCall()});

    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 100);
    EXPECT_EQ(layer()->getStatusLabel()->getString(), text("c_m124"));
    EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
    for (const std::string& sheet : EncryptContent::packListInGame)
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSheetLoaded(sheet)) << sheet;
    EXPECT_EQ(portal.countRequests("/index.php"), 1u);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(hostCalls.size(), 1u);
}

// One notice, the button pressed on its dialog, and whether the gate then goes on to the lobby.
struct NoticeCase {
    const char* name;
    int mode;
    size_t button;  // 0 OK, 1 cancel
    int kind;
    bool reachesLobby;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class NoticeTest : public GateTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, NoticeDialogDecidesWhetherTheGateGoesOn) {
    const NoticeCase& c = GetParam();
    // A quote in the link must reach the host escaped inside one JSON string.
    const std::string link = "http://127.0.0.1/maintain?from=\"gate\"";
    serveConfigWith(noticeConfig(c.mode, "Server update tonight", link));
    runGate();
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialog()->getText(), "Server update tonight");
    EXPECT_EQ(dialog()->getKind(), c.kind);
    // The bar waits at 60 while the dialog is open; it reaches 100 only on the way to the lobby.
    EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 60);

    tapDialogButton(c.button);
    // In a raw string the backslashes are part of the text, so this expects the quotes of the link
    // to arrive escaped.
    const std::string urlCall = R"({"functionName":13,"params":["http://127.0.0.1/maintain?from=\"gate\""]})";
    if (c.reachesLobby) {
        ASSERT_TRUE(frameUntil(lobbyIsUp));
        EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 100);
        EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
        EXPECT_EQ(hostCalls, std::vector<std::string>{loginCall()});
    } else {
        // Nothing is supposed to happen here, so there is no state to wait for. Three seconds of
        // frames give a gate that wrongly goes on the time to show it.
        advance(3);
        EXPECT_EQ(director()->getSceneStackDepth(), 1);
        EXPECT_EQ(director()->getRunningScene(), scene.get());
        EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 60);
        EXPECT_EQ(layer()->getStatusLabel()->getString(), text("c_m100"));
        EXPECT_FALSE(LoadingLayer::isLoadPackInGame);
        // Opening the link is the one call added to the login call, and the application keeps
        // running behind it.
        EXPECT_EQ(hostCalls, (std::vector<std::string>{loginCall(), urlCall}));
        EXPECT_FALSE(director()->isEnded());
    }
}

// Mode 1 shows a message with OK and mode 2 a confirm dialog that also has cancel. OK opens the
// link and stays on the loading screen in both, while cancelling the update leads to the lobby.
INSTANTIATE_TEST_SUITE_P(Modes, NoticeTest,
                         ::testing::Values(NoticeCase{"MaintenanceOk", 1, 0, DialogUtil::MESSAGE, false},
                                           NoticeCase{"UpdateOk", 2, 0, DialogUtil::CONFIRM, false},
                                           NoticeCase{"UpdateCancel", 2, 1, DialogUtil::CONFIRM, true}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

class UnusableNoticeTest : public GateTest, public ::testing::WithParamInterface<const char*> {};

// Without a notice object carrying a known mode there is nothing to show: the gate goes on.
TEST_P(UnusableNoticeTest, GoesOnToTheLobby) {
    serveConfigWith(GetParam());
    runGate();
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    EXPECT_EQ(dialog(), nullptr);
}

// In turn: a null, a string in place of the object, a mode written as text, an unknown mode and no
// mode at all. The text "1" must not be read as mode 1, which would open the maintenance dialog.
INSTANTIATE_TEST_SUITE_P(Notices, UnusableNoticeTest,
                         ::testing::Values(R"({"m": null})", R"({"m": "1"})",
                                           R"({"m": {"m": "1", "msg": "x"}})",
                                           R"({"m": {"m": 3, "msg": "x"}})", R"({"m": {"msg": "x"}})"),
                         testsupport::PrintedName());

struct SupportCase {
    const char* name;
    int mode;
    int supportId;
    bool shown;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const SupportCase& c, std::ostream* os) {
    *os << c.name;
}

class SupportButtonTest : public GateTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(SupportButtonTest, ShownExactlyWhenTheSupportIdIsSet) {
    const SupportCase& c = GetParam();
    serveConfigWith(noticeConfig(c.mode, "notice", "http://127.0.0.1/x", c.supportId));
    runGate();
    // Waiting for the lobby would not work for every row, since modes 1 and 2 stop at a dialog
    // until a button is tapped.
    ASSERT_TRUE(frameUntil(configAnswered));
    EXPECT_EQ(layer()->getSupportButton()->isVisible(), c.shown);
}

// Any id other than 0 counts as set, so -3 shows the button too. The mode makes no difference: the
// button appears with and without a notice.
INSTANTIATE_TEST_SUITE_P(Rows, SupportButtonTest,
                         ::testing::Values(SupportCase{"ContinueNoId", 0, 0, false},
                                           SupportCase{"ContinueId", 0, 7, true},
                                           SupportCase{"MaintenanceId", 1, 7, true},
                                           SupportCase{"UpdateNoId", 2, 0, false},
                                           SupportCase{"UpdateNegativeId", 2, -3, true}),
                         [](const ::testing::TestParamInfo<SupportCase>& info) { return info.param.name; });

TEST_F(GateTest, SupportButtonAsksTheHostForSupportWithTheConfigurationValues) {
    // With "off_gamelist" set and no stored session the gate stops at the login panel. The loading
    // screen then stays in front and its support button can be tapped.
    serveConfigWith(R"({"off_gamelist": 1, "cskh_id": 42, "fb_url": "http://127.0.0.1/page",
                        "fb_app_id": "1234", "phone": "0900 000 000"})");
    runGate();
    ASSERT_TRUE(frameUntil([this] { return layer()->getLoginPanel() != nullptr; }));
    ASSERT_TRUE(layer()->getSupportButton()->isVisible());
    director()->tapNode(layer()->getSupportButton());
    frame();
    ASSERT_EQ(hostCalls.size(), 2u);
    // The first call is the login. This one carries the four configuration values in a fixed
    // order, the id as a number and the others as strings.
    EXPECT_EQ(hostCalls[1],
              R"({"functionName":16,"params":[42,"http://127.0.0.1/page","1234","0900 000 000"]})");
}

struct FailureCase {
    const char* name;
    // Runs before the gate starts, and gets both the fixture and the portal so that a row can
    // break either side.
    std::function<void(GateTest&, devportal::DevPortal&)> breakPortal;
    size_t portalRequests;  // both attempts reach the portal unless the connection is refused
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailureTest : public GateTest, public ::testing::WithParamInterface<FailureCase> {
public:
    // A member of the fixture because pointAt() is protected there, and public and static so that
    // the table below can take its address.
    static void refuse(GateTest&, devportal::DevPortal&) {
        const std::string dead = "127.0.0.1:" + std::to_string(closedLoopbackPort());
        // Both hosts get the dead address; with a working backup the second attempt would succeed.
        pointAt(dead, dead);
    }
};

TEST_P(FailureTest, FailedFetchShowsTheNetworkMessageWhoseOkEndsTheApplication) {
    GetParam().breakPortal(*this, portal);
    runGate();
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialog()->getText(), text("c_m1015"));
    EXPECT_EQ(dialog()->getKind(), DialogUtil::MESSAGE);
    // One attempt for the portal host and one for the backup. The fixture points both at the same
    // portal, which is why a bad answer is counted there twice.
    EXPECT_EQ(ConfigLoader::getInstance()->getAttemptCount(), 2);
    EXPECT_EQ(portal.countRequests("/index.php"), GetParam().portalRequests);
    EXPECT_FALSE(layer()->getSupportButton()->isVisible());
    EXPECT_FLOAT_EQ(layer()->getProgressBar()->getPercentage(), 60);

    // The retry's cover is gone: its time-out never replaces the message.
    advance(40);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText(), text("c_m1015"));
    EXPECT_EQ(director()->getSceneStackDepth(), 1);
    // Still running after 40 seconds with the message open, so the end checked below comes from
    // the OK and not from a time-out.
    EXPECT_FALSE(director()->isEnded());

    tapDialogButton(0);
    EXPECT_TRUE(director()->isEnded());
}

// Whatever went wrong, the player sees the same message. In "WrongKey" the portal answers without
// a fault, but with a configuration key of its own, so the answer arrives and still cannot be
// used.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailureTest,
    ::testing::Values(FailureCase{"RefusedConnection", &FailureTest::refuse, 0},
                      FailureCase{"ServerError",
                                  [](GateTest&, devportal::DevPortal& p) {
                                      p.setFault("/index.php", devportal::Fault::ServerError);
                                  },
                                  2},
                      FailureCase{"Garbage",
                                  [](GateTest&, devportal::DevPortal& p) {
                                      p.setFault("/index.php", devportal::Fault::Garbage);
                                  },
                                  2},
                      FailureCase{"Truncated",
                                  [](GateTest&, devportal::DevPortal& p) {
                                      p.setFault("/index.php", devportal::Fault::Truncated);
                                  },
                                  2},
                      FailureCase{
                          "WrongKey",
                          [](GateTest&, devportal::DevPortal& p) { p.setConfigKey("Zz9Yy8Xx7Ww6Vv5U"); }, 2}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(GateTest, RefusedPortalHostFallsBackToTheBackupHost) {
    pointAt("127.0.0.1:" + std::to_string(closedLoopbackPort()), portal.host());
    runGate();
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    // The refused attempt never reached the portal, so the single request counted is the backup's,
    // and no error message came up in between.
    EXPECT_EQ(portal.countRequests("/index.php"), 1u);
    EXPECT_EQ(dialog(), nullptr);
}

struct SingleGameCase {
    const char* name;
    const char* token;
    bool panel;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const SingleGameCase& c, std::ostream* os) {
    *os << c.name;
}

class SingleGameTest : public GateTest, public ::testing::WithParamInterface<SingleGameCase> {};

TEST_P(SingleGameTest, LoginPanelOnlyWithoutAStoredSession) {
    const SingleGameCase& c = GetParam();
    // Stored before the gate runs, because the token decides between the lobby and the login
    // panel.
    UserVO::setToken(c.token);
    serveConfigWith(R"({"off_gamelist": 1, "cskh_id": 5})");
    runGate();
    if (!c.panel) {
        ASSERT_TRUE(frameUntil(lobbyIsUp));
        // The player goes straight through: the panel is never created, not merely hidden.
        EXPECT_EQ(layer()->getLoginPanel(), nullptr);
        EXPECT_TRUE(LoadingLayer::isLoadPackInGame);
        return;
    }
    ASSERT_TRUE(frameUntil([this] { return layer()->getLoginPanel() != nullptr; }));
    // The position is read a second later, once any opening movement is over.
    advance(1);
    LoginInRegisterFake* panel = layer()->getLoginPanel();
    EXPECT_EQ(panel->getParent(), layer());
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 470);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 1280 - 530);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0);
    // The panel takes the place of the emblem, the bar and the status text, while the background
    // and the support button stay.
    EXPECT_FALSE(layer()->getEmblem()->isVisible());
    EXPECT_FALSE(layer()->getProgressBar()->isVisible());
    EXPECT_FALSE(layer()->getStatusLabel()->isVisible());
    EXPECT_TRUE(layer()->getBackground()->isVisible());
    EXPECT_TRUE(layer()->getSupportButton()->isVisible());
    EXPECT_EQ(director()->getSceneStackDepth(), 1);
    // The panel loads the in-game sheets itself once the player is in.
    EXPECT_FALSE(LoadingLayer::isLoadPackInGame);
}

INSTANTIATE_TEST_SUITE_P(Tokens, SingleGameTest,
                         ::testing::Values(SingleGameCase{"NoToken", "", true},
                                           SingleGameCase{"StoredToken", "session-canary-7f3a", false}),
                         [](const ::testing::TestParamInfo<SingleGameCase>& info) {
                             return info.param.name;
                         });

TEST_F(GateTest, BackOnTheLoadingScreenRunsTheGateAgainWithoutReloadingTheSheets) {
    serveConfigWith(noticeConfig(0, "", ""));
    runGate();
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    ASSERT_TRUE(LoadingLayer::isLoadPackInGame);

    // A fresh cache shows whether the gate adds the sheets again; the lobby meanwhile draws
    // placeholders, which is what it does without them.
    testsupport::LogCapture quiet;
    eng::SpriteFrameCache::destroyInstance();
    director()->popScene();
    frame();
    // lobbyIsUp() already held before the pop. This makes sure that the wait below sees the lobby
    // being pushed again and not the old one.
    ASSERT_EQ(director()->getRunningScene(), scene.get());
    ASSERT_TRUE(frameUntil(lobbyIsUp));
    // The static flag isLoadPackInGame outlives the destroyed cache, so the second run takes the
    // sheets as loaded and the new cache stays without them.
    EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->isSheetLoaded(EncryptContent::packListInGame[0]));
    // The second run works from the configuration already loaded and sends no new request, but the
    // login call goes out once for each run.
    EXPECT_EQ(portal.countRequests("/index.php"), 1u);
    EXPECT_EQ(hostCalls, (std::vector<std::string>{loginCall(), loginCall()}));
}

TEST_F(GateTest, BackOnTheLoadingScreenKeepsOneLoginPanel) {
    serveConfigWith(R"({"off_gamelist": 1})");
    runGate();
    ASSERT_TRUE(frameUntil([this] { return layer()->getLoginPanel() != nullptr; }));

    // The panel's login pushes the lobby; a lost connection pops back to this screen.
    director()->pushScene(GameListScene::create());
    frame();
    director()->popScene();
    // Half a second on the loading screen gives the gate time to run again and add a second panel,
    // if it were going to.
    advance(0.5f);
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    // Counted over the whole scene, because getLoginPanel() returns one panel and could not reveal
    // another beside it.
    EXPECT_EQ(eng::findAllOfType<LoginInRegisterFake>(scene.get()).size(), 1u);
}

struct BackKeyCase {
    const char* name;
    size_t button;
    bool ends;
};

// CTest lines show the row's name, not its bytes.
void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKeyTest : public GateTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, BackKeyConfirmsQuitting) {
    // Keeps the gate at the login panel, so that the back key reaches the loading screen and not
    // the lobby.
    serveConfigWith(R"({"off_gamelist": 1})");
    runGate();
    ASSERT_TRUE(frameUntil([this] { return layer()->getLoginPanel() != nullptr; }));
    director()->pressBack();
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialog()->getText(), text("c_m3022"));
    EXPECT_EQ(dialog()->getKind(), DialogUtil::CONFIRM);

    tapDialogButton(GetParam().button);
    EXPECT_EQ(director()->isEnded(), GetParam().ends);
    if (!GetParam().ends) {
        // Gives the dialog time to close before it is checked to be gone. Cancelling has to leave
        // the player on the same loading scene.
        advance(0.5f);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(director()->getRunningScene(), scene.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, BackKeyTest,
                         ::testing::Values(BackKeyCase{"Ok", 0, true}, BackKeyCase{"Cancel", 1, false}),
                         [](const ::testing::TestParamInfo<BackKeyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gate_test
