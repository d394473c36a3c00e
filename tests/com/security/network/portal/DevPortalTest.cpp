/*
 * Runs the real request classes over curl against a small portal server started inside the test,
 * so URL building, signing, transport and answer parsing are exercised together. Each test logs in
 * first where it needs a session; the helper leaves the user id and token in UserVO, where the
 * later signed calls find them. Results are checked on both sides: the value objects and dialogs
 * of the client, and the accounts, batches and signature count kept by the services. Requests run
 * asynchronously, so deliverAll() has to come between a call and its checks.
 */
#include <rapidjson/document.h>

#include <memory>
#include <string>

#include "DevPortal.h"
#include "PortalServices.h"
#include "PortalTestSupport.h"
#include "com/security/model/EmailVO.h"
#include "com/security/model/HistoryVO.h"
#include "com/security/model/VOJson.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/ApiCallBatcher.h"
#include "com/security/network/ApiEmail.h"
#include "com/security/network/ApiPayment.h"
#include "com/security/network/ApiPortalAnswer.h"
#include "com/security/network/MoneyActions.h"
#include "engine/base/CurlTransport.h"
#include "support/SceneChecks.h"

namespace portaltest {
namespace {

// The portal calls against the dev portal over real loopback HTTP.
class AgainstDevPortal : public PortalTest {
public:
    void SetUp() override {
        PortalTest::SetUp();
        auto curl = std::make_unique<eng::CurlTransport>();
        // The limits keep a stuck connection from hanging the test run.
        curl->setConnectTimeoutMs(2000);
        curl->setTotalTimeoutMs(4000);
        eng::HttpClient::getInstance()->setTransport(std::move(curl));
        // The client now works with the curl transport, so the fake one from the base fixture must
        // not be used in these tests.
        fake = nullptr;
        services.install(portal);
        // A failed start ends SetUp, and the test body is then skipped. The handlers are installed
        // before the start and the host is read after it.
        ASSERT_TRUE(portal.start());
        ApiAuthen::domain = portal.host();
        ApiPortal::domain = portal.host();
        PaymentVO::domain = portal.host();
        // Alice starts with 100000 gold and 500 in the safe, and Bob with nothing; the sums in the
        // money test build on these figures. The returned ids serve as the user ids.
        alice = services.addAccount("alice", "pw1", 100000, 500);
        bob = services.addAccount("bob", "pw2", 0);
        UserVO::setToken("");
    }
    void TearDown() override {
        // The client goes down before the portal, so no transfer is still under way when the
        // server stops.
        eng::HttpClient::destroyInstance();
        portal.stop();
        PortalTest::TearDown();
    }

    // A signed account request with its own answer, as the login screens send it.
    ApiPortalAnswer account(const std::string& method,
                            const std::vector<std::pair<std::string, std::string>>& params) {
        // This object only builds the signed URL. The request is made by hand so that the raw
        // answer comes back to the test and not to a screen handler.
        eng::RefPtr<ApiAuthen> api;
        api.reset(new ApiAuthen());
        api->release();
        api->setPath(ApiPortal::kPathAccount);
        api->setMethodName(method);
        for (const auto& [k, v] : params) api->putParams(k, v);
        ApiPortalAnswer answer;
        bool answered = false;
        eng::HttpRequest* request = eng::HttpRequest::create();
        request->setUrl(api->getUrl());
        // The callback writes to locals by reference, so the answer must be delivered before this
        // function returns.
        request->setResponseCallback(
            [&](eng::HttpClient*, eng::HttpResponse* r) { answered = answer.read(r, "test"); });
        eng::HttpClient::getInstance()->send(request);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. After a
        // failure the caller gets an answer that was not filled in.
        EXPECT_TRUE(deliverAll());
        EXPECT_TRUE(answered);
        return answer;
    }

    // Logs in by password and keeps the session as the login screen would.
    void login(const std::string& user, const std::string& password) {
        ApiPortalAnswer answer =
            account("login", {{"username", user}, {"password", password}, {"type", "3"}});
        // A failed ASSERT leaves only this helper; the calling test runs on without a session.
        ASSERT_EQ(answer.ec, 0) << answer.msg;
        const rapidjson::Value* session = VOJson::object(answer.da(), "session");
        ASSERT_NE(session, nullptr);
        UserVO::userId = VOJson::getInt(*session, "user_id");
        UserVO::setToken(VOJson::getString(*session, "token"));
        ASSERT_FALSE(UserVO::getToken().empty());
    }

    // Members are destroyed in reverse order, services first, so TearDown has to stop the portal
    // before that.
    devportal::DevPortal portal;
    devportal::PortalServices services;
    int alice = 0;
    int bob = 0;
};

TEST_F(AgainstDevPortal, PasswordLoginTokenLoginAndPasswordChange) {
    EXPECT_EQ(account("login", {{"username", "alice"}, {"password", "bad"}, {"type", "3"}}).ec, -2);
    login("alice", "pw1");
    EXPECT_EQ(UserVO::userId, alice);
    // The token login is a re-read with the stored session token.
    ApiPortalAnswer info = account("get_info", {});
    ASSERT_EQ(info.ec, 0);
    EXPECT_EQ(VOJson::getInt64(*VOJson::object(info.da(), "user_info"), "gold"), 100000);

    // The space and the "&" in the new password must survive both the query encoding and the
    // signature. The stored password is compared below to show that the portal decoded it to the
    // same text.
    ApiPortalAnswer changed = account("change_password", {{"curPass", "pw1"}, {"newPass", "n e&w"}});
    ASSERT_EQ(changed.ec, 0) << changed.msg;
    ASSERT_TRUE(changed.da().IsString());
    // The answer's da is the new session token itself, not an object. It has to replace the stored
    // one before the next signed call.
    UserVO::setToken(changed.da().GetString());
    EXPECT_EQ(account("get_info", {}).ec, 0);
    EXPECT_EQ(services.account(alice).password, "n e&w");
    login("alice", "n e&w");

    ApiPortalAnswer made = account("register", {{"username", "carol"}, {"password", "pw3"}, {"type", "1"}});
    EXPECT_EQ(made.ec, 0);
    // The same name a second time is refused with -23, even with another password.
    EXPECT_EQ(account("register", {{"username", "carol"}, {"password", "x"}, {"type", "1"}}).ec, -23);
    EXPECT_EQ(services.badSignatures(), 0);
}

TEST_F(AgainstDevPortal, MoneyCallsMoveGoldAtThePortal) {
    login("alice", "pw1");
    // login() stores only the id and the token, so the client's gold is set by hand to match the
    // portal.
    UserVO::gold = 100000;
    ApiPayment::create()->tranferGold("2500", std::to_string(bob));
    ASSERT_TRUE(deliverAll());
    // 100000 less 2500 leaves 97500 for Alice, and Bob rises from 0 to 2500.
    EXPECT_EQ(UserVO::gold, 97500);
    EXPECT_EQ(services.account(bob).gold, 2500);
    EXPECT_EQ(openDialog(), "Chuyển vàng thành công.");
    EXPECT_EQ(profileReloads, 1);

    // More than Alice owns: the portal refuses, the gold stays at 97500 and the dialog shows the
    // portal's own message.
    ApiPayment::create()->tranferGold("999999999", std::to_string(bob));
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(UserVO::gold, 97500);
    EXPECT_EQ(openDialog(), "Không đủ vàng.");

    ApiPayment::create()->payCard(1, "1234 5678", "SE 1", 0);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(UserVO::gold, 97500 + devportal::PortalServices::kCardGold);

    // A reference is kept here because the purchase answer comes back to the calling object. The
    // "+" in the token would turn into a space if it were sent unescaped.
    eng::RefPtr<ApiPayment> caller = ApiPayment::create();
    caller->sendIAP("sig", "purchase+token", "pack_1");
    ASSERT_TRUE(deliverAll());
    // From here on both sides are compared with each other and not with a fixed sum, so the test
    // does not depend on how much each reward pays.
    EXPECT_EQ(services.account(alice).gold, UserVO::gold);

    ApiPayment::create()->changeReward(devportal::PortalServices::kAwardId, 1);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(UserVO::gold, services.account(alice).gold);

    eng::RefPtr<ApiPortal> gift;
    gift.reset(new ApiPortal());
    gift->release();
    gift->giftCode(devportal::PortalServices::kGiftCode);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(UserVO::gold, services.account(alice).gold);
    EXPECT_EQ(openDialog(), "Nhận quà thành công.");
    EXPECT_FALSE(WaitingScreen::isDisableTouch);

    // The safe box without a game server: the plain GET with the session token.
    const int64_t before = services.account(alice).gold;
    // true moves gold into the safe and false takes it out. The safe goes 500 + 1000 - 200 = 1300,
    // and the gold falls by the same net 800. Each move is delivered before the next starts.
    MoneyActions::cashAction(1000, true, nullptr, nullptr);
    ASSERT_TRUE(deliverAll());
    MoneyActions::cashAction(200, false, nullptr, nullptr);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(services.account(alice).safe, 500 + 800);
    EXPECT_EQ(services.account(alice).gold, before - 800);
    EXPECT_EQ(services.badSignatures(), 0);
}

TEST_F(AgainstDevPortal, HistoryMailTokenAndLogout) {
    login("alice", "pw1");
    // The list is static, so it is emptied first; the count below then comes from this answer
    // alone.
    HistoryVO::data.clear();
    ApiPayment::create()->getHistory();
    ApiEmail::create()->getEmailNotify();
    ApiPortal::sendRequestNotificationToken("push-token");
    // Three requests are in flight together and one delivery has to bring in all of them.
    ASSERT_TRUE(deliverAll());
    ASSERT_EQ(HistoryVO::data.size(), 1u);
    EXPECT_EQ(HistoryVO::data[0].status, 1);
    EXPECT_EQ(EmailVO::emailData.size(), 2u);
    EXPECT_TRUE(UserVO::isSendNotiTokenCompleted());
    EXPECT_EQ(services.account(alice).gcm, "push-token");

    int logouts = 0;
    screens.onShowLogout = [&] { ++logouts; };
    ApiAuthen::create()->logout();
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(logouts, 1);
    // Logout must clear the token on both sides: in the client and in the portal's account.
    EXPECT_TRUE(UserVO::getToken().empty());
    EXPECT_TRUE(services.account(alice).token.empty());
}

TEST_F(AgainstDevPortal, ExpiredSessionsBadSignaturesAndBrokenAnswers) {
    login("alice", "pw1");
    // The client still holds its old token and does not know it has expired; the next call must
    // end in the session message.
    services.expireSessions();
    ApiPayment::create()->tranferGold("1", std::to_string(bob));
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m1012"));

    // A request whose signature does not match its query is refused.
    login("alice", "pw1");
    eng::RefPtr<ApiPayment> api = ApiPayment::create();
    api->setPath(ApiPortal::kPathPayment);
    api->setMethodName("tranfer_gold");
    api->putParams("g", "1");
    api->putParams("uid", std::to_string(bob));
    std::string url = api->getUrl();
    // The URL was signed for g=1 and is changed to g=9 afterwards. Both ampersands are part of the
    // search so that only the whole parameter matches. If it is not found, replace() throws and
    // the test fails instead of sending the URL unchanged.
    url.replace(url.find("&g=1&"), 5, "&g=9&");
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(url);
    request->setResponseCallback(api.get(), httpresponse_selector(ApiPayment::onTranferGoldResponse));
    eng::HttpClient::getInstance()->send(request);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(services.badSignatures(), 1);
    EXPECT_EQ(openDialog(), "Chữ ký không hợp lệ.");
    // Neither the call with the expired session nor the altered one may have moved gold.
    EXPECT_EQ(services.account(bob).gold, 0);

    struct Row {
        const char* what;
        devportal::Fault fault;
    };
    const Row rows[] = {{"server error", devportal::Fault::ServerError},
                        {"not JSON", devportal::Fault::Garbage},
                        {"cut short", devportal::Fault::Truncated}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        portal.setFault("/htgaJizucX", row.fault);
        // The dialog of the round before is closed first; otherwise its text could pass for the
        // result of this one.
        DialogManager::getIns()->clearAllDialog();
        frames(2);
        ApiPayment::create()->tranferGold("1", std::to_string(bob));
        ASSERT_TRUE(deliverAll());
        EXPECT_EQ(openDialog(), testsupport::messageText("c_m1015"));
    }
    portal.setFault("/htgaJizucX", devportal::Fault::None);

    // With no server listening the user gets the same message as for a broken answer. TearDown
    // calls stop() again, so it must bear a second call.
    portal.stop();
    ApiPayment::create()->payCard(1, "p", "s", 0);
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m1015"));
}

TEST_F(AgainstDevPortal, BatchedCallsReachTheLandingEndpoint) {
    // The fixture's SetUp does not redirect this static host, so the test saves it and puts it
    // back itself.
    const std::string saved = ApiCallBatcher::landingHost;
    ApiCallBatcher::landingHost = portal.host();
    eng::RefPtr<ApiCallBatcher> batcher;
    batcher.reset(new ApiCallBatcher());
    batcher->release();
    rapidjson::Document call;
    call.Parse(R"({"functionName":"Scene.updateCredit","params":["a&b=c+d %"]})");
    UserVO::userId = 9;
    batcher->addCall(call);
    batcher->sendBatch();
    ASSERT_TRUE(deliverAll());
    ASSERT_EQ(services.batches().size(), 1u);
    // The portal must see the very JSON that was queued, with "&", "=", "+", the space and "%"
    // intact after decoding.
    EXPECT_EQ(services.batches()[0], R"([{"functionName":"Scene.updateCredit","params":["a&b=c+d %"]}])");
    EXPECT_EQ(batcher->getSentListCount(), 0u);
    ApiCallBatcher::landingHost = saved;
}

TEST_F(AgainstDevPortal, NoSecretReachesTheLog) {
    // Canary secrets through every kind of signed request; none may show in a log line.
    const std::string password = "CanaryPw7731";
    const std::string newPassword = "CanaryNew7732";
    services.addAccount("canary", password, 100000);
    account("login", {{"username", "canary"}, {"password", password}, {"type", "3"}});
    login("canary", password);
    // Taken before the password change, which replaces the token at the portal; putting it back
    // later makes the following calls run with a session that is refused.
    const std::string sessionToken = UserVO::getToken();
    account("change_password", {{"curPass", password}, {"newPass", newPassword}});
    UserVO::setToken(sessionToken);  // refused later: -7 paths log too
    ApiPayment::create()->payCard(1, "CanaryPin7733", "CanarySeri7734", 0);
    ApiPayment::create()->sendIAP("CanarySign7735", "CanaryIap7736", "pack");
    ApiPortal::sendRequestNotificationToken("CanaryPush7737");
    MoneyActions::giftCode("CanaryGift7738");
    MoneyActions::cashAction(5, true, nullptr, nullptr);
    ASSERT_TRUE(deliverAll());

    std::vector<std::string> secrets = {password,         newPassword,
                                        sessionToken,     "CanaryPin7733",
                                        "CanarySeri7734", "CanarySign7735",
                                        "CanaryIap7736",  "CanaryPush7737",
                                        "CanaryGift7738", ModuleSettings::kApplicationKey};
    for (const devportal::SeenRequest& seen : portal.requests()) {
        const auto params = devportal::PortalServices::parseQuery(seen.query);
        auto sig = params.find("sig");
        // Signatures are computed per request, so they are collected from what the portal received
        // and searched for like the fixed values.
        if (sig != params.end()) secrets.push_back(sig->second);
    }
    // Ten values are listed above, so more than 13 means that at least four signed requests
    // reached the portal.
    ASSERT_GT(secrets.size(), 13u);
    const std::vector<std::string> lines = logLines();
    // Shows that the request lines were captured at all; an empty log would pass the search below
    // without proving anything.
    ASSERT_TRUE(logContains("ApiPortal: sendRequest: "));
    for (const std::string& secret : secrets) {
        // Searching for an empty string matches every line at position 0, so an empty entry is
        // reported here and not as a false leak.
        ASSERT_FALSE(secret.empty());
        for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace portaltest
