/*
 * Runs HttpClient over the libcurl transport against a local server, so answers travel through
 * real sockets. A test queues requests with send and lets deliverUntil dispatch answers until the
 * receiver has recorded enough of them. The server picks each answer from the request path through
 * route. A separate test compares the client's escaping with libcurl's own.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HttpTestSupport.h"
#include "LoopbackServer.h"
#include "engine/base/CurlTransport.h"
#include "engine/base/HttpClient.h"
#include "support/LogCapture.h"

// The header only declares this counter, so a program using Receiver needs exactly one definition.
// The other HTTP tests here have none and have to be linked with this one; a second definition
// would clash.
int Receiver::freed = 0;

namespace {

using eng::HttpRequest;

// Runs on the server's thread and touches no shared state, so it needs no lock. An unknown path
// gets a 500, which makes a mistyped test URL show up as a failed request.
std::string route(const LoopbackServer::Request& r) {
    // The query is cut off before matching: /ok?x=1 becomes /ok. Without a '?', find returns npos
    // and substr keeps the whole target.
    const std::string path = r.target.substr(0, r.target.find('?'));
    if (path == "/ok") return LoopbackServer::answer(200, "hello");
    if (path == "/missing") return LoopbackServer::answer(404, "nope");
    if (path == "/form") return LoopbackServer::answer(201, "got:" + r.body);
    if (path == "/big") return LoopbackServer::answer(200, std::string(4096, 'b'));
    if (path == "/hang") return "";
    // Searching back from position 0 can match only at the start, so this is a prefix test. /hop/3
    // redirects to /hop/2, then /hop/1, then /hop/0, which answers 200: three redirects, four
    // requests.
    if (path.rfind("/hop/", 0) == 0) {
        const int left = std::stoi(path.substr(5));
        if (left == 0) return LoopbackServer::answer(200, "landed");
        return LoopbackServer::answer(302, "", "Location: /hop/" + std::to_string(left - 1) + "\r\n");
    }
    return LoopbackServer::answer(500, "unrouted");
}

class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::HttpClient::destroyInstance();
        client = eng::HttpClient::getInstance();
        auto t = std::make_unique<eng::CurlTransport>();
        // The client takes ownership below. This pointer lets a test change the limits and is
        // valid only until destroyInstance.
        transport = t.get();
        transport->setConnectTimeoutMs(2000);
        transport->setTotalTimeoutMs(5000);
        client->setTransport(std::move(t));
        receiver = new Receiver();
        Receiver::freed = 0;
    }
    void TearDown() override {
        // The client goes first and drops its requests, then the pool frees autoreleased ones.
        // Only after that does the fixture give up its own reference to the receiver.
        eng::HttpClient::destroyInstance();
        eng::AutoreleasePool::current().drain();
        if (receiver) receiver->release();
    }

    LoopbackServer server{route};
    eng::HttpClient* client = nullptr;
    eng::CurlTransport* transport = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(CurlTransportTest, AnswersArriveInOrderWithStatusAndBody) {
    int userData = 0;
    HttpRequest* first = makeRequest(receiver, server.url("/ok?x=1"), "ok");
    first->setUserData(&userData);
    client->send(first);
    client->send(makeRequest(receiver, server.url("/missing"), "missing"));
    client->send(makeRequest(receiver, server.url("/form"), "form", HttpRequest::Type::POST, "a=1&b=x%20y"));
    client->send(makeRequest(receiver, server.url("/hop/3"), "three redirects"));

    ASSERT_TRUE(deliverUntil(client, [&] { return receiver->got.size() == 4; }));
    const auto& g = receiver->got;
    EXPECT_EQ(g[0].tag, "ok");
    EXPECT_TRUE(g[0].ok);
    EXPECT_EQ(g[0].code, 200);
    EXPECT_EQ(g[0].body, "hello");
    EXPECT_EQ(g[0].userData, &userData);
    EXPECT_EQ(g[1].tag, "missing");
    EXPECT_FALSE(g[1].ok);
    EXPECT_EQ(g[1].code, 404);
    EXPECT_EQ(g[1].body, "nope");
    EXPECT_EQ(g[2].tag, "form");
    EXPECT_TRUE(g[2].ok);
    EXPECT_EQ(g[2].body, "got:a=1&b=x%20y");
    EXPECT_TRUE(g[3].ok);
    EXPECT_EQ(g[3].body, "landed");

    const auto seen = server.received();
    // The first three entries are the plain requests in send order. The redirect chain adds one
    // entry for each hop after them, hence the lower bound.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/ok?x=1");
    EXPECT_EQ(seen[2].method, "POST");
    EXPECT_EQ(seen[2].body, "a=1&b=x%20y");
    EXPECT_EQ(client->getPendingCount(), 0u);
}

TEST_F(CurlTransportTest, FailuresArriveAsFailedResponses) {
    // These limits make two rows fail: /hang runs into the 300 ms total, and the 4096 bytes of
    // /big exceed 1024.
    transport->setTotalTimeoutMs(300);
    transport->setMaxAnswerBytes(1024);
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x";
    // The code is the last status received, even though the request failed. It is 0 where no
    // answer came, 200 for /big, whose body grew too long, and 302 for /hop/4, since three
    // redirects are followed and a fourth is not.
    struct Row {
        std::string url;
        int code;
    } rows[] = {
        {server.url("/hang?token=canary-hang"), 0},
        {refused + "?token=canary-refused", 0},
        {server.url("/big"), 200},
        {server.url("/hop/4"), 302},
    };
    testsupport::LogCapture log;
    for (const auto& row : rows) client->send(makeRequest(receiver, row.url, row.url));

    ASSERT_TRUE(deliverUntil(client, [&] { return receiver->got.size() == std::size(rows); }));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& g = receiver->got[i];
        EXPECT_EQ(g.tag, rows[i].url);
        EXPECT_FALSE(g.ok) << rows[i].url;
        EXPECT_EQ(g.code, rows[i].code) << rows[i].url;
        EXPECT_FALSE(g.error.empty()) << rows[i].url;
        EXPECT_TRUE(g.body.empty()) << rows[i].url;
    }
    // The marker word sits in the queries only, so finding it would mean that a query had been
    // logged. The expected line for /hang stops at the path.
    const std::string all = log.text();
    EXPECT_EQ(all.find("canary"), std::string::npos) << all;
    EXPECT_NE(all.find("HttpClient: GET " + server.url("/hang") + " failed: "), std::string::npos) << all;
}

TEST_F(CurlTransportTest, ShutdownDuringAHangingRequestIsPromptAndSilent) {
    transport->setTotalTimeoutMs(30000);
    client->send(makeRequest(receiver, server.url("/hang"), "hang"));
    client->send(makeRequest(receiver, server.url("/ok"), "queued"));
    // One reference belongs to the fixture and one to each of the two requests.
    EXPECT_EQ(receiver->getReferenceCount(), 3) << "each request retains its target";
    // Waiting until the server has the request makes sure that the shutdown meets it in flight,
    // not still in the queue.
    ASSERT_TRUE(server.waitForRequests(1, 5000));

    const auto start = std::chrono::steady_clock::now();
    eng::HttpClient::destroyInstance();
    const auto took = std::chrono::steady_clock::now() - start;
    // Far below the 30 s total timeout, so a shutdown that waited for the request to time out
    // would fail here.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 5000);
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(receiver->getReferenceCount(), 1) << "target released without a callback";
    EXPECT_EQ(server.received().size(), 1u);
}

TEST(HttpEscape, KeepsUnreservedAndMatchesLibcurl) {
    // Holds each byte value once, beginning with NUL, so the length has to be passed along. In the
    // escaped text NUL becomes %00, and the C string from libcurl still ends where it should.
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    CURL* curl = curl_easy_init();
    char* reference = curl_easy_escape(curl, all.data(), static_cast<int>(all.size()));
    EXPECT_EQ(eng::HttpClient::escape(all), reference);
    curl_free(reference);
    curl_easy_cleanup(curl);

    // Escaping works on bytes, not characters: ă is two bytes in UTF-8 and gives %C4%83, and a
    // lone 0xFF, which is not valid UTF-8, is escaped like any other byte.
    struct Row {
        std::string in, out;
    } rows[] = {
        {"AZaz09-._~", "AZaz09-._~"}, {"a b+c&d=e", "a%20b%2Bc%26d%3De"}, {"ă", "%C4%83"}, {"", ""},
        {"\xff/", "%FF%2F"},
    };
    for (const auto& row : rows) EXPECT_EQ(eng::HttpClient::escape(row.in), row.out) << row.in;
}

}  // namespace
