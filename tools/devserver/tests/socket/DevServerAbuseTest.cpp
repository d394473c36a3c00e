#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LoopbackClient.h"
#include "Scenario.h"

namespace {

using devserver::DevServer;
using devserver::Scenario;
using std::chrono::milliseconds;

// The client's hello (controller 0, command 0).
const std::vector<char> kHello = {char(0x90), 0x00, 0x03, 0x00, 0x00, 0x00};

// The lobby scenario answers a hello with a frame of command 0; a server that still answers
// one on a fresh connection is alive. A stalled one never would: the bound only leaves room for
// slow sanitizer builds on a busy machine.
bool answersHello(uint16_t port) {
    LoopbackClient c(port);
    if (!c.isOpen() || !c.send(kHello)) return false;
    std::vector<char> frame;
    if (!c.read(3, frame, milliseconds(10000))) return false;
    const size_t body = (static_cast<unsigned char>(frame[1]) << 8) | static_cast<unsigned char>(frame[2]);
    if (!c.read(3 + body, frame, milliseconds(10000))) return false;
    return frame[3] == 1 && frame[4] == 0 && frame[5] == 0;  // controller 1, command 0
}

class DevServerAbuse : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    DevServer server;
};

TEST_F(DevServerAbuse, BadFramesAreRefusedAtOnceAndOthersAreStillAnswered) {
    struct Row {
        const char* what;
        std::vector<char> bytes;
    } rows[] = {
        {"garbage", std::vector<char>(4096, char(0xFF))},
        {"text", {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1', '.', '1', '\r', '\n'}},
        {"body shorter than its header", {char(0x90), 0x00, 0x01, 0x00}},
        {"2 GiB announced", {char(0x98), 0x7F, char(0xFF), char(0xFF), char(0xFF), 0x01}},
        {"negative length", {char(0x98), char(0xFF), char(0xFF), char(0xFF), char(0xF0)}},
        {"short form over the frame cap", {char(0x90), 0x7F, char(0xFF), 0x01, 0x00, 0x00}},
    };
    for (const Row& r : rows) {
        LoopbackClient c(server.port());
        ASSERT_TRUE(c.send(r.bytes)) << r.what;
        EXPECT_TRUE(c.closedByPeer(milliseconds(3000))) << r.what;
        EXPECT_TRUE(answersHello(server.port())) << r.what;
    }
}

TEST_F(DevServerAbuse, HalfFramesAndIdleConnectionsStallNobody) {
    ASSERT_TRUE(LoopbackClient::allowDescriptors(4096));
    // Half a hello on a few, then a thousand connections that say nothing.
    std::vector<LoopbackClient> halves(10);
    for (auto& c : halves) {
        ASSERT_TRUE(c.connect(server.port()));
        ASSERT_TRUE(c.send(std::vector<char>(kHello.begin(), kHello.begin() + 4)));
    }
    std::vector<LoopbackClient> idle(1000);
    for (auto& c : idle) ASSERT_TRUE(c.connect(server.port()));
    ASSERT_TRUE(server.waitForConnections(1010, milliseconds(10000)));
    EXPECT_TRUE(answersHello(server.port()));
    // The halves are completed and answered in turn.
    for (auto& c : halves) {
        ASSERT_TRUE(c.send(std::vector<char>(kHello.begin() + 4, kHello.end())));
        std::vector<char> frame;
        EXPECT_TRUE(c.read(3, frame, milliseconds(3000)));
    }
}

TEST(DevServerSlowClient, ClientThatReadsNothingStallsOnlyItselfAndIsClosedPastTheCap) {
    // Command 5 makes the server answer a megabyte; the slow clients ask and never read.
    Scenario scenario = Scenario::lobby();
    ASSERT_TRUE(scenario.add("on 5: garbage 1048576"));
    DevServer server(scenario);
    ASSERT_TRUE(server.start());
    const std::vector<char> ask = {char(0x90), 0x00, 0x03, 0x01, 0x00, 0x05};
    auto asks = [&](int n) {
        std::vector<char> out;
        for (int i = 0; i < n; ++i) out.insert(out.end(), ask.begin(), ask.end());
        return out;
    };

    // 32 MiB for one that reads none of it: far more than the socket buffers hold.
    LoopbackClient slow(server.port());
    slow.shrinkReceiveBuffer();
    ASSERT_TRUE(slow.send(asks(32)));
    ASSERT_TRUE(server.waitForCommand(5, 32, milliseconds(5000)));
    EXPECT_TRUE(answersHello(server.port()));
    // The hello client has gone; the slow one is still served, at its pace.
    EXPECT_TRUE(server.waitForOpenConnections(1));
    EXPECT_EQ(server.openConnections(), 1);

    // 80 MiB for another: past the cap of what may wait for it, the server hangs up on it.
    LoopbackClient slower(server.port());
    slower.shrinkReceiveBuffer();
    ASSERT_TRUE(slower.send(asks(80)));
    EXPECT_TRUE(server.waitForOpenConnections(1, milliseconds(10000)));
    EXPECT_TRUE(answersHello(server.port()));
    EXPECT_TRUE(server.waitForOpenConnections(1));
    EXPECT_EQ(server.openConnections(), 1);
}

TEST(DevServerSlowClient, AllClientsTogetherHaveACapOfPendingOutput) {
    // Each client stays under its own cap; the second one's answers would pass the shared one.
    Scenario scenario = Scenario::lobby();
    ASSERT_TRUE(scenario.add("on 5: garbage 1048576"));
    DevServer server(scenario);
    server.setOutputCaps(64u * 1024u * 1024u, 40u * 1024u * 1024u);
    ASSERT_TRUE(server.start());
    const std::vector<char> ask = {char(0x90), 0x00, 0x03, 0x01, 0x00, 0x05};
    std::vector<char> asks;
    for (int i = 0; i < 30; ++i) asks.insert(asks.end(), ask.begin(), ask.end());

    LoopbackClient first(server.port());
    first.shrinkReceiveBuffer();
    ASSERT_TRUE(first.send(asks));
    ASSERT_TRUE(server.waitForCommand(5, 30, milliseconds(5000)));
    LoopbackClient second(server.port());
    second.shrinkReceiveBuffer();
    ASSERT_TRUE(second.send(asks));
    EXPECT_TRUE(server.waitForOpenConnections(1, milliseconds(5000)));
    EXPECT_EQ(server.openConnections(), 1);
    EXPECT_TRUE(answersHello(server.port()));
}

TEST_F(DevServerAbuse, AFloodOfFramesKeepsOnlyTheNewestButCountsThemAll) {
    const size_t flood = DevServer::kMaxKeptFrames + 500;
    const std::vector<char> ping = {char(0x90), 0x00, 0x03, 0x01, 0x00, 0x07};
    std::vector<char> bytes;
    bytes.reserve(flood * ping.size());
    for (size_t i = 0; i < flood; ++i) bytes.insert(bytes.end(), ping.begin(), ping.end());
    LoopbackClient c(server.port());
    ASSERT_TRUE(c.send(bytes));
    ASSERT_TRUE(server.waitForCommand(7, flood, milliseconds(10000)));
    EXPECT_EQ(server.countReceived(7), flood);
    EXPECT_EQ(server.received().size(), DevServer::kMaxKeptFrames);
    // Big frames are bounded by their bytes as well.
    const size_t body = 16000;
    std::vector<char> big = {char(0x90), char((body >> 8) & 0xFF), char(body & 0xFF), 0x01, 0x00, 0x08};
    big.resize(3 + body, 'x');
    const size_t bigCount = DevServer::kMaxKeptBytes / (body - 3) + 100;
    for (size_t i = 0; i < bigCount; ++i) ASSERT_TRUE(c.send(big));
    ASSERT_TRUE(server.waitForCommand(8, bigCount, milliseconds(10000)));
    size_t kept = 0;
    for (const auto& f : server.received()) kept += f.payload.size();
    EXPECT_LE(kept, DevServer::kMaxKeptBytes);
    EXPECT_GT(kept, DevServer::kMaxKeptBytes - body);
}

// The whole literal, NUL bytes included.
template <size_t N>
std::string bytesOf(const char (&text)[N]) {
    return std::string(text, N - 1);
}

TEST(DevServerScenario, NulIsAnErrorWithItsLine) {
    struct Row {
        std::string text;
        std::string error;
    } rows[] = {
        {bytesOf("token *\non 0: send 0\0 int 1\n"), "line 2: NUL byte at column 13"},
        {bytesOf("\0"), "line 1: NUL byte at column 1"},
        {bytesOf("on 1: send 1 string '\0'"), "line 1: NUL byte at column 22"},
    };
    for (const Row& r : rows) {
        Scenario s;
        std::string error;
        EXPECT_FALSE(s.add(r.text, &error));
        EXPECT_EQ(error, r.error);
        EXPECT_TRUE(s.rules.empty());
    }
    devserver::Action a;
    std::string error;
    EXPECT_FALSE(devserver::parseAction(bytesOf("send 1\0"), a, &error));
    EXPECT_EQ(error, "NUL byte at column 7");
}

}  // namespace
