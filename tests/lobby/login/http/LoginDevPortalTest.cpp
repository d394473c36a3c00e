/*
 * Runs login, token login and registration against a dev portal in the same process over loopback
 * HTTP, and sends one socket login to a dev game server. PortalServices holds the accounts, so a
 * test can add them, expire their sessions and compare the server's token with the client's.
 * Answers arrive in their own time, so a test waits with deliverAll() after each request before it
 * checks anything. The last test collects the secret values that were sent and searches the log
 * for them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DevPortal.h"
#include "DevServer.h"
#include "PortalServices.h"
#include "com/security/model/ModelLocator.h"
#include "com/security/model/ModuleSettings.h"
#include "com/security/network/ApiAuthen.h"
#include "com/security/network/MessageBuffer.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "lobby/LoginLogic.h"
#include "lobby/RegisterLogic.h"
#include "lobby/login/LoginFixture.h"
#include "support/FrameWait.h"
#include "support/LoopbackHttp.h"
#include "support/SceneChecks.h"

namespace logintest {
namespace {

using Calls = std::vector<std::string>;

// Login and registration against the dev portal over real loopback HTTP.
class LoginDevPortalTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        testsupport::useRealHttp();
        // Installed before the portal starts, so that a request cannot reach a portal without its
        // services.
        services.install(portal);
        ASSERT_TRUE(portal.start());
        ApiAuthen::domain = portal.host();
    }
    void TearDown() override {
        // The client side goes first, so that neither the socket nor the HTTP client is still at
        // work when the portal stops.
        SocketEV::destroyInstance();
        eng::HttpClient::destroyInstance();
        portal.stop();
        LoginTest::TearDown();
    }

    // The new process is pointed at the dev portal again.
    void restart() {
        // Runs before the domain is set, because the fresh start would otherwise discard the
        // portal's address.
        LoginTest::restart();
        ApiAuthen::domain = portal.host();
    }

    // Real traffic has no fixed number of frames, so this waits with a limit of three seconds.
    // Callers assert the result, which ends the test instead of checking half-arrived state.
    static bool deliverAll() { return testsupport::deliverAll(std::chrono::seconds(3), 1 / 60.f); }

    devportal::DevPortal portal;
    devportal::PortalServices services;
};

TEST_F(LoginDevPortalTest, PasswordLoginThenTokenLoginAfterARestart) {
    // The space and the ampersand in the password would split or garble the query if they were
    // sent unescaped.
    const int lan = services.addAccount("lan", "Pw 1&2", 250000, 700);
    {
        // The inner scope drops this login before the restart, so the token login further down
        // starts from a new object with nothing but the stored token.
        eng::RefPtr<LoginLogic> logic = LoginLogic::create();
        logic->setDelegate(&recorder_);
        logic->login("lan", "Pw 1&2");
        ASSERT_TRUE(deliverAll());
        logic->setDelegate(nullptr);
    }
    ASSERT_EQ(recorder_.calls, (Calls{"onLoginSuccess:" + std::to_string(lan), "clearData"}));
    EXPECT_EQ(UserVO::userId, lan);
    EXPECT_EQ(UserVO::gold, 250000);
    EXPECT_EQ(UserVO::kgold, 700);
    const std::string token = UserVO::getToken();
    EXPECT_EQ(token, services.account(lan).token);
    ASSERT_FALSE(token.empty());
    const std::string name = UserVO::name;

    restart();
    // The id lives in memory and is back to 0, while token and name below are read from storage.
    EXPECT_EQ(UserVO::userId, 0);
    EXPECT_EQ(UserVO::getToken(), token);
    EXPECT_EQ(UserVO::getUserName2(), name);

    recorder_.calls.clear();
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&recorder_);
    logic->tokenLogin();
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(recorder_.calls, (Calls{"onLoginSuccess:" + std::to_string(lan), "clearData"}));
    EXPECT_EQ(UserVO::userId, lan);
    EXPECT_EQ(UserVO::name, name);
    EXPECT_EQ(UserVO::gold, 250000);
    // Asks for some token and not for the earlier one, so the portal is free to issue a new one.
    EXPECT_FALSE(UserVO::getToken().empty());
    // The count is kept on the portal's side, so zero also covers the signed token login.
    EXPECT_EQ(services.badSignatures(), 0);
    logic->setDelegate(nullptr);
}

TEST_F(LoginDevPortalTest, WrongPasswordAndExpiredSessionAreRefused) {
    services.addAccount("lan", "pw");
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&recorder_);
    logic->login("lan", "bad");
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(recorder_.calls, (Calls{"onTokenLoginFailed"}));
    EXPECT_NE(openDialog(), "");
    EXPECT_EQ(UserVO::getToken(), "");

    recorder_.calls.clear();
    logic->login("lan", "pw");
    ASSERT_TRUE(deliverAll());
    // The token must exist before the sessions expire. With none stored, tokenLogin() fails
    // locally and the portal would not be asked.
    ASSERT_FALSE(UserVO::getToken().empty());
    services.expireSessions();
    recorder_.calls.clear();
    logic->tokenLogin();
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(recorder_.calls, (Calls{"onTokenLoginFailed"}));
    EXPECT_EQ(UserVO::getToken(), "");
    logic->setDelegate(nullptr);
}

TEST_F(LoginDevPortalTest, RegistrationOpensASessionAndATakenNameIsRefused) {
    eng::RefPtr<RegisterLogic> reg = RegisterLogic::create();
    reg->setDelegate(&recorder_);
    reg->sendRegister("moi_1", "pw", "pw");
    ASSERT_TRUE(deliverAll());
    const devportal::DevAccount made = services.accountByName("moi_1");
    // Makes sure the account exists on the portal before its token and id are compared with the
    // client's.
    ASSERT_NE(made.userId, 0);
    EXPECT_EQ(recorder_.calls, (Calls{"onRegisterResponse:true:" + made.token}));
    EXPECT_EQ(UserVO::userId, made.userId);

    reg->sendRegister("moi_1", "pw", "pw");
    ASSERT_TRUE(deliverAll());
    EXPECT_EQ(openDialog(), testsupport::messageText("c_m30"));
    reg->setDelegate(nullptr);
}

using testsupport::stepUntil;

TEST_F(LoginDevPortalTest, NoSecretOfALoginReachesTheLog) {
    // A distinctive text, so that finding it in a log line cannot be a coincidence.
    const std::string password = "CanaryPw-5521";
    services.addAccount("canary", password);
    eng::RefPtr<LoginLogic> logic = LoginLogic::create();
    logic->setDelegate(&recorder_);
    logic->login("canary", password);
    ASSERT_TRUE(deliverAll());
    const std::string token = UserVO::getToken();
    ASSERT_FALSE(token.empty());
    logic->tokenLogin();  // a signed request carrying the session token
    ASSERT_TRUE(deliverAll());
    eng::RefPtr<RegisterLogic> reg = RegisterLogic::create();
    // Registration stores the new account's token over the first one, which is why the first is
    // put back below before the socket login.
    reg->sendRegister("canary_2", password, password);
    ASSERT_TRUE(deliverAll());

    // The socket login carries the stored session token to the game server.
    UserVO::setToken(token);
    devserver::DevServer server;
    ASSERT_TRUE(server.start());
    SocketEV* socket = SocketEV::getInstance();
    socket->setGameId("TienLenDL");
    socket->setListener(new SocketListener(), nullptr);
    socket->connect("127.0.0.1", server.port());
    // Command 1 is the socket login. The server receives it on its own schedule, so the test waits
    // for it before looking at the frames.
    ASSERT_TRUE(stepUntil([&] { return server.countReceived(1) > 0; }));
    bool sawToken = false;
    for (const auto& f : server.received()) {
        if (f.command != 1) continue;
        MessageBuffer login(f.payload.data(), static_cast<int>(f.payload.size()));
        // The token is the first string in the payload. Each login frame overwrites the result, so
        // the last one decides if there are several.
        sawToken = login.getString() == token;
    }
    EXPECT_TRUE(sawToken);
    socket->actionDisconnect();

    std::vector<std::string> secrets = {password, token, ModuleSettings::kApplicationKey,
                                        ModuleSettings::kHostKey};
    for (const auto& seen : portal.requests()) {
        const auto params = devportal::PortalServices::parseQuery(seen.query);
        auto sig = params.find("sig");
        if (sig != params.end()) secrets.push_back(sig->second);
        auto sk = params.find("sk");
        // An empty value is left out because find() matches an empty string at position 0, which
        // would make the check below fail on every log line.
        if (sk != params.end() && !sk->second.empty()) secrets.push_back(sk->second);
    }
    // Four entries are fixed, so more than six means that at least three were gathered from the
    // requests, counting repeats.
    ASSERT_GT(secrets.size(), 6u);
    const auto lines = logLines();
    // The signed requests are logged, with their secret values masked.
    bool sawRequest = false;
    for (const std::string& line : lines)
        sawRequest |= line.find(ApiPortal::kPathAccount) != std::string::npos;
    // Without this, a log that recorded no requests would pass the search below without proving
    // anything.
    EXPECT_TRUE(sawRequest);
    for (const std::string& line : lines)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    logic->setDelegate(nullptr);
}

}  // namespace
}  // namespace logintest
