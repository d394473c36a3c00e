#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DevPortal.h"
#include "LoopbackClient.h"
#include "PortalServices.h"

namespace {

using std::chrono::milliseconds;

std::string post(const std::string& path, const std::string& body, const std::string& type = "text/plain") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

const std::string kConfigRequest = "GET /index.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

class DevPortalAbuse : public ::testing::Test {
protected:
    void SetUp() override {
        services.install(portal);
        ASSERT_TRUE(portal.start());
    }

    // A fresh connection gets the configuration within a bound far below what waiting behind a
    // thousand idle connections would take (each holds a connection for a second).
    bool answers() {
        LoopbackClient c(portal.port());
        std::string answer;
        return c.isOpen() && c.send(kConfigRequest) && c.readUntil("\r\n\r\n", answer, milliseconds(10000)) &&
               answer.rfind("HTTP/1.1 200", 0) == 0;
    }

    devportal::DevPortal portal;
    devportal::PortalServices services;
};

TEST_F(DevPortalAbuse, HostileRequestsGetAClearAnswerAndOthersAreStillServed) {
    struct Row {
        const char* what;
        std::string bytes;
        const char* answer;  // the status line's start; null: the server just hangs up
    } rows[] = {
        {"garbage", std::string(4096, '\xFF') + "\r\n\r\n", "HTTP/1.1 400"},
        {"10 GB announced", "POST /mobile HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000000\r\n\r\n",
         "HTTP/1.1 413"},
        {"body over the cap", post("/mobile", std::string(devportal::DevPortal::kMaxBody + 1, 'x')),
         "HTTP/1.1 413"},
        {"nested 100000 deep", post("/mobile", "u=1&r=1&p=" + std::string(100000, '[')), "HTTP/1.1 200"},
        {"nested objects",
         post(
             "/mobile", "u=1&r=1&p=" +
                            [] {
                                std::string s;
                                for (int i = 0; i < 50000; ++i) s += "{\"a\":";
                                return s;
                            }()),
         "HTTP/1.1 200"},
    };
    for (const Row& r : rows) {
        LoopbackClient c(portal.port());
        ASSERT_TRUE(c.send(r.bytes)) << r.what;
        std::string answer;
        ASSERT_TRUE(c.readUntil("\r\n\r\n", answer, milliseconds(3000))) << r.what;
        EXPECT_EQ(answer.rfind(r.answer, 0), 0u) << r.what << ": " << answer.substr(0, 40);
        EXPECT_TRUE(answers()) << r.what;
    }
    // The nested batches were refused as bad data, not queued.
    EXPECT_TRUE(services.batches().empty());
}

TEST_F(DevPortalAbuse, HalfRequestsIdleAndNonReadingClientsStallNobody) {
    ASSERT_TRUE(LoopbackClient::allowDescriptors(4096));
    // The HTTP library builds its function-local tables on the first request it parses; built by
    // many threads at once, ThreadSanitizer cannot see their guard inside the uninstrumented
    // library and reports a race that is none. One request first sets them up.
    ASSERT_TRUE(answers());
    std::vector<LoopbackClient> halves(10);
    for (auto& c : halves) {
        ASSERT_TRUE(c.connect(portal.port()));
        ASSERT_TRUE(c.send(std::string("GET /index.php HTTP/1.1\r\nHost: 127.0.0.1\r\n")));
    }
    // Clients that ask again and again and read no answer.
    std::string pipelined;
    for (int i = 0; i < 5; ++i) pipelined += "GET /index.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<LoopbackClient> deaf(50);
    for (auto& c : deaf) {
        ASSERT_TRUE(c.connect(portal.port()));
        c.shrinkReceiveBuffer();
        ASSERT_TRUE(c.send(pipelined));
    }
    std::vector<LoopbackClient> idle(1000);
    for (auto& c : idle) ASSERT_TRUE(c.connect(portal.port()));
    EXPECT_TRUE(answers());
    EXPECT_TRUE(answers());
}

TEST_F(DevPortalAbuse, AFloodOfRequestsAndBatchesKeepsOnlyTheNewest) {
    // Bounds of a tenth or less of the running portal's, reached with as many fewer requests.
    const size_t maxBatches = 96, maxBatchBytes = 400 * 1024, maxRequests = 256;
    services.setKeptBatchBounds(maxBatches, maxBatchBytes);
    portal.setKeptRequestBounds(maxRequests, devportal::DevPortal::kMaxKeptQueryBytes);
    // Batches past both bounds, one connection each (the server closes a keep-alive connection
    // after a few requests).
    const size_t count = maxBatches + 10;
    const std::string body = "u=1&r=1&p=" + std::string("[") + std::string(6000, ' ') + "]";
    auto ask = [this](const std::string& request, const char* end) {
        LoopbackClient c(portal.port());
        std::string answer;
        return c.send(request) && c.readUntil(end, answer, milliseconds(5000));
    };
    for (size_t i = 0; i < count; ++i) ASSERT_TRUE(ask(post("/mobile", body), "\"msg\":\"\"}")) << i;
    const std::vector<std::string> kept = services.batches();
    size_t bytes = 0;
    for (const auto& b : kept) bytes += b.size();
    EXPECT_LE(kept.size(), maxBatches);
    EXPECT_LE(bytes, maxBatchBytes);
    EXPECT_GT(bytes, maxBatchBytes - 7000);
    // Requests: the newest kept, every one counted.
    for (size_t i = 0; i < maxRequests; ++i)
        ASSERT_TRUE(ask("GET /nothing?q=" + std::to_string(i) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                        "no such route"))
            << i;
    EXPECT_EQ(portal.countRequests("/mobile"), count);
    EXPECT_EQ(portal.countRequests("/nothing"), maxRequests);
    const auto seen = portal.requests();
    ASSERT_EQ(seen.size(), maxRequests);
    EXPECT_EQ(seen.front().query, "q=0");
    EXPECT_EQ(seen.back().path, "/nothing");
}

}  // namespace
