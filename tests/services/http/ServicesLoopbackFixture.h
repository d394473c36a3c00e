#pragma once

#include <gtest/gtest.h>

#include <string>

#include "DevPortal.h"
#include "DevServer.h"
#include "PortalServices.h"
#include "com/security/network/ApiPortal.h"
#include "com/security/network/SocketEV.h"
#include "com/security/network/SocketListener.h"
#include "com/security/network/SocketTestSupport.h"
#include "lobby/LoginLogic.h"
#include "support/LoopbackHttp.h"
#include "tests/lobby/login/LoginFixture.h"
#include "tests/services/payment/PaymentFixture.h"

namespace servicestest {

// The portal screens against the dev portal over real loopback HTTP, logged in as "lan", with a
// dev game server at hand for the socket roads.
class ServicesLoopback : public paymenttest::PaymentTest {
public:
    static constexpr int64_t kStartGold = 250000;
    static constexpr int64_t kSocketGold = 5000000000LL;

    void SetUp() override {
        paymenttest::PaymentTest::SetUp();
        testsupport::useRealHttp();
        services.install(portal);
        ASSERT_TRUE(portal.start());
        savedAccountHost = ApiAuthen::domain;
        savedPaymentHost = PaymentVO::domain;
        savedPortalHost = ApiPortal::domain;
        ApiAuthen::domain = portal.host();
        PaymentVO::domain = portal.host();
        ApiPortal::domain = portal.host();
        lan = services.addAccount("lan", "pw_1", kStartGold, 0);
        ASSERT_TRUE(login("lan", "pw_1"));
    }
    void TearDown() override {
        SocketEV::destroyInstance();
        eng::HttpClient::destroyInstance();
        portal.stop();
        server.stop();
        ApiAuthen::domain = savedAccountHost;
        PaymentVO::domain = savedPaymentHost;
        ApiPortal::domain = savedPortalHost;
        paymenttest::PaymentTest::TearDown();
    }
    // A remote configuration that keeps every host on the dev portal.
    void configure(const std::string& json) {
        paymenttest::PaymentTest::configure(json);
        ApiAuthen::domain = portal.host();
        PaymentVO::domain = portal.host();
        ApiPortal::domain = portal.host();
    }
    static devserver::Scenario scenario() {
        // Any session token logs in on the socket.
        devserver::Scenario s = devserver::Scenario::lobby();
        s.add("token *");
        return s;
    }
    static bool deliverAll() { return testsupport::deliverAll(std::chrono::seconds(3), portaltest::kFrame); }

    bool login(const std::string& user, const std::string& password) {
        return logintest::passwordLogin(user, password, deliverAll);
    }

    // Connects the lobby dispatcher to the dev game server.
    void connectSocket() {
        ASSERT_TRUE(server.start());
        SocketEV* socket = SocketEV::getInstance();
        socket->setListener(new SocketListener(), nullptr);
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(testsupport::stepUntil([&] { return socket->isConnecting(); }));
        // Logged in and the player information (gold 5000000000 in the lobby scenario) applied.
        ASSERT_TRUE(testsupport::stepUntil([] { return UserVO::gold == kSocketGold; }));
        WaitingScreen::stopWaitingScreen();
        DialogManager::getIns()->clearAllDialog();
    }
    static bool dialogShows(const std::string& text) {
        return testsupport::stepUntil([&] { return openDialog() == text; });
    }

    devportal::DevPortal portal;
    devportal::PortalServices services;
    devserver::DevServer server{scenario()};
    std::string savedAccountHost, savedPaymentHost, savedPortalHost;
    int lan = 0;
};

}  // namespace servicestest
