/*
 * Drives the login and registration logic against a fake HTTP transport and checks the player
 * state, the stored session, the open dialog and the recorded delegate calls. A test scripts the
 * answer for the account URL, starts a request and then steps frames to have the answer taken in;
 * checks made before that step see the request still in flight. The registration fixture builds on
 * the login one and shares its transport, URL prefix and recorder. The player state is static, so
 * table tests that look at the token store it again for each row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/NewsVO.h"
#include "com/security/network/ApiAuthen.h"
#include "lobby/LoginLogic.h"
#include "lobby/RegisterLogic.h"
#include "platform/PlatformInterface.h"
#include "support/SceneChecks.h"
#include "ui/WaitingScreen.h"

namespace logintest {
namespace {

using Calls = std::vector<std::string>;

// An accepted answer whose values are picked to tell cases apart. The gold, 5000000000, does not
// fit in 32 bits, so a narrowed value would show. dreceive is the number 1 and not true, and type
// 4 differs from the types 1, 2 and 3 that the requests send.
constexpr const char* kSuccess =
    R"({"ec":0,"msg":"","da":{"user_info":{"avtId":7,"displayName":"Lan","gold":5000000000,"goldkeeper":12,)"
    R"("avtUrl":"http://127.0.0.1/a.png","enableDT":true,"dlogin":3,"dreceive":1,"type":4,"cid":"TienLenDL"},)"
    R"("session":{"user_id":4242,"token":"tok-4242"},"noti_ids":[5,6],"event_rewards":{},)"
    R"("news":[{"id":9,"status":0}],"conf":"{}","in":1}})";

class LoginLogicTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        http = useFakeHttp();
        // The prefix ends at the question mark, so it matches whatever query follows. It is built
        // from the domain as it stands now; a domain changed later would no longer match.
        accountUrl = "http://" + ApiAuthen::domain + "/" + ApiPortal::kPathAccount + "?";
        logic = LoginLogic::create();
        logic->setDelegate(&recorder_);
    }
    void TearDown() override {
        // Drops the fixture's reference while the base fixture is still up, instead of leaving it
        // until the fixture object is destroyed.
        logic.reset();
        LoginTest::TearDown();
    }

    // Answers the account path with `body` for every later request, or fails it when `fail`.
    void scriptAccount(bool fail, const std::string& body, int status = 200) {
        // Clears first, so that a rule scripted by an earlier table row for the same prefix does
        // not stay in place beside the new one.
        http->reset();
        if (fail)
            http->failPrefix(accountUrl);
        else
            http->answerPrefix(accountUrl, status, body);
    }
    void answerAccount(const std::string& body, int status = 200) { scriptAccount(false, body, status); }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& r : http->requests()) out.push_back(r.url);
        return out;
    }
    // Nothing is answered inside login() or sendRegister(); the answer takes effect while frames
    // are stepped, so results are checked after this call.
    void deliver() { frames(3); }

    eng::FakeHttpTransport* http = nullptr;
    std::string accountUrl;
    eng::RefPtr<LoginLogic> logic;
};

TEST_F(LoginLogicTest, PasswordLoginFillsThePlayerAndStoresTheSession) {
    answerAccount(kSuccess);
    UserVO::gcmToken = "push-1";
    logic->login("lan", "p@ss word");
    // Touches are blocked from the moment the request goes out. The matching check after deliver()
    // proves the block is lifted again.
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_EQ(sent().size(), 1u);
    const std::string url = sent()[0];
    EXPECT_EQ(queryValue(url, "method"), "login");
    EXPECT_EQ(queryValue(url, "username"), "lan");
    // queryValue() gives the text back still escaped, hence %40 for the at sign and %20 for the
    // space. The device name and system version below are escaped before comparing for the same
    // reason.
    EXPECT_EQ(queryValue(url, "password"), "p%40ss%20word");
    EXPECT_EQ(queryValue(url, "type"), "3");
    EXPECT_EQ(queryValue(url, "gcm"), "push-1");
    EXPECT_EQ(queryValue(url, "osname"), eng::HttpClient::escape(ModelLocator::getDeviceName()));
    EXPECT_EQ(queryValue(url, "osversion"), eng::HttpClient::escape(ModelLocator::getVersionOS()));

    deliver();
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    // The order counts: the delegate first gets the user id from the session, then the request to
    // clear its data.
    EXPECT_EQ(recorder_.calls, (Calls{"onLoginSuccess:4242", "clearData"}));
    EXPECT_EQ(UserVO::userId, 4242);
    EXPECT_EQ(UserVO::avatarId, 7);
    EXPECT_EQ(UserVO::name, "Lan");
    EXPECT_EQ(UserVO::gold, 5000000000LL);
    EXPECT_EQ(UserVO::kgold, 12);
    EXPECT_EQ(UserVO::avatarURL, "http://127.0.0.1/a.png");
    EXPECT_TRUE(UserVO::enableDT);
    EXPECT_EQ(UserVO::dlogin, 3);
    EXPECT_FALSE(UserVO::dreceive);  // only JSON true counts
    // Taken from the answer's user_info, not from the 3 that the request sent.
    EXPECT_EQ(UserVO::loginType, 4);
    EXPECT_EQ(UserVO::currentGameId, "TienLenDL");
    EXPECT_TRUE(UserVO::isReconnect);
    // The two lists of the answer part ways here: noti_ids fills the set in NewsVO, while the news
    // entries become EmailVO records.
    EXPECT_EQ(NewsVO::notifyIds, (std::set<int>{5, 6}));
    ASSERT_EQ(EmailVO::emailData.size(), 1u);
    EXPECT_EQ(EmailVO::emailData[0].id, 9);
    EXPECT_EQ(openDialog(), "");

    // Stands for a new process, so the values read below must come from storage and not from the
    // static fields the answer filled.
    restart();
    EXPECT_EQ(UserVO::getToken(), "tok-4242");
    EXPECT_EQ(UserVO::getUserName2(), "Lan");
    EXPECT_EQ(UserVO::getAvatarId(), 7);
}

TEST_F(LoginLogicTest, LoginWithAnEmptyFieldAsksForBoth) {
    const struct {
        const char* user;
        const char* password;
    } rows[] = {{"", "pw"}, {"lan", ""}, {"", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.user) + "/" + row.password);
        logic->login(row.user, row.password);
        // These frames let the dialog open. There is no answer to wait for, since the empty field
        // is caught before a request is made.
        frames(2);
        EXPECT_EQ(openDialog(), testsupport::messageText("c_m23"));
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(recorder_.calls.empty());
    }
}

// An unusable answer leaves the stored token alone, unlike a refusal by the server. The 500 row
// carries a valid success body, so the status by itself must be enough to reject it. The last two
// rows are well-formed objects that lack a numeric ec.
TEST_F(LoginLogicTest, AnswerThatCannotBeUsedIsANetworkProblem) {
    const struct {
        const char* name;
        bool fail;
        int status;
        const char* body;
    } rows[] = {
        {"no answer", true, 0, ""},
        {"server error", false, 500, kSuccess},
        {"not starting with {", false, 200, "<html>ok</html>"},
        {"broken JSON", false, 200, "{\"ec\":0,"},
        {"not an object", false, 200, "[0]"},
        {"no ec", false, 200, R"({"msg":"x","da":{}})"},
        {"ec a text", false, 200, R"({"ec":"0","da":{}})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Stored anew for the row, so finding the same text afterwards shows that the failure did
        // not wipe it.
        UserVO::setToken("old");
        recorder_.calls.clear();
        scriptAccount(row.fail, row.body, row.status);
        logic->login("lan", "pw");
        deliver();
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
        EXPECT_EQ(openDialog(), testsupport::messageText("c_m12a"));
        EXPECT_EQ(recorder_.calls, (Calls{"onNetworkProblem"}));
        EXPECT_EQ(UserVO::getToken(), "old");
        EXPECT_EQ(UserVO::userId, 0);
    }
}

// A numeric ec other than 0 means the server did answer and said no. The player then sees the
// server's own text, and both token and avatar URL are emptied. The delegate hears
// onTokenLoginFailed even though this was a password login.
TEST_F(LoginLogicTest, RefusedLoginShowsTheMessageAndLogsOut) {
    UserVO::setToken("old");
    UserVO::avatarURL = "http://127.0.0.1/old.png";
    answerAccount(R"({"ec":-3,"msg":"Sai mat khau"})");
    logic->login("lan", "wrong");
    deliver();
    EXPECT_EQ(openDialog(), "Sai mat khau");
    EXPECT_EQ(recorder_.calls, (Calls{"onTokenLoginFailed"}));
    EXPECT_EQ(UserVO::getToken(), "");
    EXPECT_EQ(UserVO::avatarURL, "");
}

// Without a stored token the failure is reported inside the call itself, so the first half steps
// no frames and expects no request. The second half stores a token and follows the normal path.
TEST_F(LoginLogicTest, TokenLoginNeedsAStoredToken) {
    logic->tokenLogin();
    EXPECT_EQ(recorder_.calls, (Calls{"onTokenLoginFailed"}));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(WaitingScreen::isDisableTouch);

    recorder_.calls.clear();
    UserVO::setToken("tok-1");
    answerAccount(kSuccess);
    logic->tokenLogin();
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(queryValue(sent()[0], "method"), "get_info");
    EXPECT_EQ(queryValue(sent()[0], "sk"), "tok-1");
    EXPECT_EQ(queryValue(sent()[0], "username"), "");
    deliver();
    EXPECT_EQ(recorder_.calls, (Calls{"onLoginSuccess:4242", "clearData"}));
    // The token from the answer replaces the tok-1 that was sent.
    EXPECT_EQ(UserVO::getToken(), "tok-4242");
}

// The user_info part is taken in even with no delegate set, so the name changes. The session part
// is not: the user id stays 0 and the old token remains.
TEST_F(LoginLogicTest, LoginWithoutDelegateKeepsTheStoredSession) {
    UserVO::setToken("old");
    logic->setDelegate(nullptr);
    answerAccount(kSuccess);
    logic->login("lan", "pw");
    deliver();
    EXPECT_EQ(UserVO::name, "Lan");
    EXPECT_EQ(UserVO::getUserName2(), "Lan");
    EXPECT_EQ(UserVO::getToken(), "old");
    EXPECT_EQ(UserVO::userId, 0);
}

TEST_F(LoginLogicTest, OnlyTheLoginThatStartedTheSocialLoginSendsIt) {
    Recorder other;
    eng::RefPtr<LoginLogic> second = LoginLogic::create();
    second->setDelegate(&other);
    answerAccount(kSuccess);

    // An answer nobody asked for is ignored by every living login.
    PlatformInterface::getIns()->CallFunctionName(2, R"({"status":"OPENED","token":"fb-1"})");
    EXPECT_TRUE(sent().empty());

    // Marks this login as the one waiting for the platform. The same answer text that was ignored
    // above now leads to one request, and the mark is gone once it is sent.
    second->onFacebookLogin();
    EXPECT_TRUE(second->isSocialLoginPending());
    PlatformInterface::getIns()->CallFunctionName(2, R"({"status":"OPENED","token":"fb-1"})");
    ASSERT_EQ(sent().size(), 1u);
    const std::string url = sent()[0];
    EXPECT_EQ(queryValue(url, "type"), "2");
    EXPECT_EQ(queryValue(url, "token"), "fb-1");
    EXPECT_EQ(queryValue(url, "username"), "");
    EXPECT_EQ(queryValue(url, "password"), "");
    EXPECT_FALSE(second->isSocialLoginPending());

    deliver();
    EXPECT_EQ(other.calls, (Calls{"onLoginSuccess:4242"}));  // no clearData after a social login
    EXPECT_TRUE(recorder_.calls.empty());
    // A social login keeps its own type 2 although the answer says 4; a password login takes the
    // answer's value.
    EXPECT_EQ(UserVO::loginType, 2);
    EXPECT_EQ(UserVO::getToken(), "tok-4242");
    // The recorder is a local of this test, so it is detached before it goes out of scope, in case
    // something else still holds the logic.
    second->setDelegate(nullptr);
}

// A request needs both the status OPENED and a token that is non-empty text. The row with the
// number 7 fails on the token's type, and the last two rows are not JSON at all.
TEST_F(LoginLogicTest, SocialAnswerThatIsNotOpenedSendsNothing) {
    const char* answers[] = {
        R"({"status":"CLOSED","token":"fb-1"})",
        R"({"status":"OPENED","token":""})",
        R"({"status":"OPENED"})",
        R"({"status":"OPENED","token":7})",
        "not json",
        "",
    };
    for (const char* text : answers) {
        SCOPED_TRACE(text);
        // Started again for each row, because an answer that no login is waiting for is ignored
        // anyway and the row would prove nothing.
        logic->onFacebookLogin();
        PlatformInterface::getIns()->CallFunctionName(2, text);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
    }
}

// Differs from a password login in two ways: the delegate hears nothing, and a refusal keeps the
// stored token. Code -24 shows a fixed message in place of the server's m24, while -5 shows the
// server's text.
TEST_F(LoginLogicTest, RefusedOrLostSocialLoginTellsNoDelegate) {
    const struct {
        const char* name;
        bool fail;
        const char* body;
        const char* dialog;
    } rows[] = {
        {"no answer", true, "", "c_m12a"},
        {"not JSON", false, "oops", "c_m12a"},
        {"refused -24", false, R"({"ec":-24,"msg":"m24"})", "c_m32"},
        {"refused other", false, R"({"ec":-5,"msg":"Bi khoa"})", "Bi khoa"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserVO::setToken("old");
        scriptAccount(row.fail, row.body);
        logic->onFacebookLogin();
        PlatformInterface::getIns()->CallFunctionName(2, R"({"status":"OPENED","token":"fb-1"})");
        deliver();
        // The last row holds plain text and not a message key, so this relies on the lookup giving
        // an unknown key back unchanged.
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_TRUE(recorder_.calls.empty());
        EXPECT_EQ(UserVO::getToken(), "old");
        EXPECT_FALSE(WaitingScreen::isDisableTouch);
    }
}

// ---------------------------------------------------------------- registration

class RegisterLogicTest : public LoginLogicTest {
protected:
    // The login logic of the parent fixture stays alive with the same recorder, so a login
    // callback set off by a registration would show up in the recorded calls.
    void SetUp() override {
        LoginLogicTest::SetUp();
        reg = RegisterLogic::create();
        reg->setDelegate(&recorder_);
    }
    void TearDown() override {
        reg.reset();
        LoginLogicTest::TearDown();
    }
    eng::RefPtr<RegisterLogic> reg;
};

// The first row breaks several rules at once, a one-letter name, an empty password and a differing
// repeat, and must report the name. The comparison of the passwords minds case. Names may hold
// ASCII letters, digits and underscores; the accented letter is refused.
TEST_F(RegisterLogicTest, FormChecksInOrder) {
    const struct {
        const char* user;
        const char* password;
        const char* again;
        const char* key;  // null: passes
    } rows[] = {
        {"a", "", "x", "c_m26"},
        {"", "pw", "pw", "c_m26"},
        {"ab", "", "", "c_m28"},
        {"ab", "Secret", "secret", "c_m29"},
        {"ab", "secret", "secre", "c_m29"},
        {"a b", "pw", "pw", "c_m27"},
        {"a-b", "pw", "pw", "c_m27"},
        {"l\xC3\xA1n", "pw", "pw", "c_m27"},
        {"a_b", "pw", "pw", nullptr},
        {"Zz09", "pw", "pw", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user);
        const char* key = RegisterLogic::checkForm(row.user, row.password, row.again);
        // EXPECT_STREQ treats two null pointers as equal, so the rows that pass the form need no
        // separate branch.
        EXPECT_STREQ(key, row.key);
    }

    recorder_.calls.clear();
    reg->sendRegister("a", "pw", "pw");
    frames(2);
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m26"));
    // The text after the last colon is the token, empty here because the form was refused before a
    // request was made.
    EXPECT_EQ(recorder_.calls, (Calls{"onRegisterResponse:false:"}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(RegisterLogicTest, RegistrationLogsTheNewAccountIn) {
    UserVO::avatarURL = "http://127.0.0.1/keep.png";
    answerAccount(kSuccess);
    reg->sendRegister("new_one", "pw", "pw");
    EXPECT_TRUE(WaitingScreen::isDisableTouch);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(queryValue(sent()[0], "method"), "register");
    EXPECT_EQ(queryValue(sent()[0], "type"), "1");
    EXPECT_EQ(queryValue(sent()[0], "username"), "new_one");
    deliver();
    EXPECT_FALSE(WaitingScreen::isDisableTouch);
    EXPECT_EQ(recorder_.calls, (Calls{"onRegisterResponse:true:tok-4242"}));
    // The answer carries an avatar URL as well, but registration leaves the existing one in place,
    // unlike a login.
    EXPECT_EQ(UserVO::avatarURL, "http://127.0.0.1/keep.png");
    EXPECT_EQ(UserVO::loginType, 4);
    EXPECT_EQ(UserVO::userId, 4242);
    restart();
    EXPECT_EQ(UserVO::getToken(), "tok-4242");
    EXPECT_EQ(UserVO::getUserName2(), "Lan");
}

TEST_F(RegisterLogicTest, RefusedOrLostRegistration) {
    const struct {
        const char* name;
        bool fail;
        const char* body;
        const char* dialog;
        // True where the server refused with an ec, which empties the stored token; false where no
        // usable answer came, which keeps it.
        bool logsOut;
    } rows[] = {
        {"no answer", true, "", "c_m12a", false},
        {"no ec", false, "{}", "c_m12a", false},
        {"name taken", false, R"({"ec":-23,"msg":"m23"})", "c_m30", true},
        {"refused other", false, R"({"ec":-2,"msg":"Loi"})", "Loi", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserVO::setToken("old");
        recorder_.calls.clear();
        scriptAccount(row.fail, row.body);
        reg->sendRegister("new_one", "pw", "pw");
        deliver();
        EXPECT_EQ(openDialog(), testsupport::messageText(row.dialog));
        EXPECT_EQ(recorder_.calls, (Calls{"onRegisterResponse:false:"}));
        EXPECT_EQ(UserVO::getToken(), row.logsOut ? "" : "old");
    }
}

}  // namespace
}  // namespace logintest
