/*
 * Checks how received bytes become packets: frames cut anywhere, sent in bursts, compressed,
 * malformed, or followed by a close. The tests write raw or scripted frames from a server that
 * stays silent by itself, then step frames and compare the logged events and bodies. The network
 * thread reads and splits the stream, while listeners are called during stepped frames, one packet
 * per frame. A frame that breaks the framing or does not inflate ends the connection, whereas a
 * body that is merely too short costs only that packet.
 */
#include <cstring>

#include "SocketTestSupport.h"

namespace nettest {
namespace {

using devserver::DevServer;
using devserver::Scenario;
using devserver::serverFrame;

class SocketFrameTest : public SocketFixture {
protected:
    // Connected to a server that answers nothing by itself.
    void connectQuiet() {
        ASSERT_TRUE(server.start());
        pair = installPair(true, false);
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); }));
        // The client can be told it is connected before the server has accepted the connection.
        // Without this wait, a test could send while the server has no connection to write to.
        ASSERT_TRUE(server.waitForConnections(1));
    }

    // Both listeners log every delivered packet, so counting the lobby's entries alone counts each
    // packet once.
    size_t packets() const { return log.named("lobby:recv").size(); }

    DevServer server{Scenario()};
    // Borrowed pointers: the manager frees both listeners when the connection is lost or closed,
    // so they must not be used after that.
    std::pair<RecordingListener*, RecordingListener*> pair;
};

// The int after the four header bytes of a received body.
int32_t PacketFactoryIntAt(const std::vector<char>& body) {
    MessageBuffer b(body.data(), static_cast<int>(body.size()));
    b.getInt();
    return b.getInt();
}

std::vector<char> payloadInt(int32_t v) {
    MessageBuffer b(4);
    b.putInt(v);
    return std::vector<char>(b.getData(), b.getData() + 4);
}

TEST_F(SocketFrameTest, FrameSplitAtEveryByteIsDeliveredOnceWhole) {
    connectQuiet();
    const std::vector<char> frame = serverFrame(8612, 0, payloadInt(0x01020304));
    // Each round delivers one frame, so cut - 1 packets must have arrived before the second half
    // is sent and cut after it. With cut at 3, that is 2 and then 3. The frames share one
    // connection, so a byte lost or left over in one round would upset the next.
    for (size_t cut = 1; cut < frame.size(); ++cut) {
        server.sendRaw(std::vector<char>(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(cut)));
        stepFrames(3);
        ASSERT_EQ(packets(), cut - 1) << "delivered before complete, cut at " << cut;
        server.sendRaw(std::vector<char>(frame.begin() + static_cast<std::ptrdiff_t>(cut), frame.end()));
        ASSERT_TRUE(stepUntil([&] { return packets() == cut; })) << "cut at " << cut;
        const std::vector<char>& body = log.bodies.back();
        ASSERT_EQ(body.size(), 8u);
        EXPECT_EQ(PacketFactoryIntAt(body), 0x01020304);
    }
    // A scenario frame written one byte per write.
    ASSERT_TRUE(server.run("send 1004 pieces 1 string 'abc'"));
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:recv:1004"); }));
}

TEST_F(SocketFrameTest, BurstOfAThousandFramesComesOnePerFrameInOrder) {
    connectQuiet();
    std::vector<char> burst;
    for (int i = 0; i < 1000; ++i) {
        std::vector<char> f = serverFrame(7, 0, payloadInt(i));
        burst.insert(burst.end(), f.begin(), f.end());
    }
    server.sendRaw(burst);
    size_t last = 0;
    size_t maxPerFrame = 0;
    // At one packet per frame, the burst needs at least 1000 steps, hence the longer limit.
    ASSERT_TRUE(stepUntil(
        [&] {
            size_t now = packets();
            maxPerFrame = std::max(maxPerFrame, now - last);
            last = now;
            return now == 1000;
        },
        std::chrono::milliseconds(10000)));
    EXPECT_EQ(maxPerFrame, 1u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(PacketFactoryIntAt(log.bodies[static_cast<size_t>(i)]), i);
        // Two connect entries come first and each packet adds two, lobby then game. Packet 0 is at
        // 2 and 3, packet 999 at 2000 and 2001. Bodies are kept once per packet, so they are
        // indexed by i directly.
        ASSERT_EQ(log.events[2 + 2 * static_cast<size_t>(i)], "lobby:recv:7");
        ASSERT_EQ(log.events[3 + 2 * static_cast<size_t>(i)], "game:recv:7");
    }
}

TEST_F(SocketFrameTest, CompressedFramesAreInflated) {
    connectQuiet();
    ASSERT_TRUE(server.run("send 1015 zlib string '{\"a\":1}' string '{}'"));
    ASSERT_TRUE(server.run("send 1015 gzip pieces 2 string '{\"b\":2}' string '{}'"));
    ASSERT_TRUE(stepUntil([&] { return packets() == 2; }));
    for (size_t i = 0; i < 2; ++i) {
        MessageBuffer b(log.bodies[i].data(), static_cast<int>(log.bodies[i].size()));
        // The four header bytes are part of the inflated body too and must be skipped before the
        // strings.
        b.getInt();
        EXPECT_EQ(b.getString(), i == 0 ? "{\"a\":1}" : "{\"b\":2}");
        EXPECT_EQ(b.getString(), "{}");
        EXPECT_FALSE(b.failed());
    }
}

TEST_F(SocketFrameTest, PeerCloseMidFrameIsALossReportedOnce) {
    connectQuiet();
    const std::vector<char> frame = serverFrame(1001, 0, payloadInt(5));
    // A body with an int payload has eight bytes, four of header and four of payload, so five
    // bytes cannot hold the whole frame.
    server.sendRaw(std::vector<char>(frame.begin(), frame.begin() + 5));
    ASSERT_TRUE(server.run("drop"));
    // The game listener is told last, so waiting for its entry means that both have been told. The
    // five extra frames would bring out a second report.
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "game:lost:3"); }));
    stepFrames(5);
    EXPECT_EQ(log.named("lobby:lost"), std::vector<std::string>{"lobby:lost:3"});
    EXPECT_EQ(packets(), 0u);
    EXPECT_EQ(log.freed, 2);
    EXPECT_FALSE(socket->isConnecting());
    EXPECT_EQ(socket->getListener(), nullptr);
    EXPECT_TRUE(logContains("SocketEV: read error: closed by the server"));
}

TEST_F(SocketFrameTest, FramesCompleteBeforeAPeerCloseAreDeliveredBeforeTheLoss) {
    connectQuiet();
    std::vector<char> lastWords;
    for (int i = 0; i < 5; ++i) {
        std::vector<char> f = serverFrame(37, 0, payloadInt(i));
        lastWords.insert(lastWords.end(), f.begin(), f.end());
    }
    server.sendRaw(lastWords);
    ASSERT_TRUE(server.run("drop"));
    // Nothing is stepped until the network thread has read the close behind the frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Stepping here would deliver packets before the close is known and miss the case under test,
    // so the loop only sleeps. The log line shows that the close was read while all five packets
    // were still undelivered.
    while (!logContains("closed by the server") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ASSERT_TRUE(logContains("closed by the server"));
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "game:lost:3"); }));
    std::vector<std::string> expected = {"lobby:connect:1", "game:connect:1"};
    for (int i = 0; i < 5; ++i) {
        expected.push_back("lobby:recv:37");
        expected.push_back("game:recv:37");
    }
    expected.push_back("lobby:lost:3");
    expected.push_back("game:lost:3");
    EXPECT_EQ(log.events, expected);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PacketFactoryIntAt(log.bodies[static_cast<size_t>(i)]), i);
}

TEST_F(SocketFrameTest, UnacceptableFramesEndTheConnection) {
    struct Row {
        const char* action;
        const char* logged;
    };
    const Row rows[] = {
        {"oversized", "frame length out of range"},          {"garbage 16", "frame length out of range"},
        {"raw 90 80 00", "frame length out of range"},       {"raw 90 FF FF", "frame length out of range"},
        {"raw B0 00 05 01 02 03 04 05", "does not inflate"},
    };
    ASSERT_TRUE(server.start());
    for (const auto& r : rows) {
        // The events of the previous row would satisfy the waits below at once, so the log starts
        // afresh. A new pair is needed because the loss freed the last one.
        log = EventLog();
        installPair(true, false);
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:connect:1"); })) << r.action;
        ASSERT_TRUE(server.run(r.action));
        ASSERT_TRUE(stepUntil([&] { return contains(log.events, "lobby:lost:3"); })) << r.action;
        EXPECT_TRUE(logContains(r.logged)) << r.action;
        // The next row uses the same server, so its old connection must be gone before a new one
        // is opened.
        EXPECT_TRUE(server.waitForNoConnection()) << r.action;
        EXPECT_EQ(packets(), 0u) << r.action;
    }
}

TEST_F(SocketFrameTest, BodyShorterThanItsHeaderIsDroppedAndTheConnectionStays) {
    connectQuiet();
    // The length bytes 00 02 match the two bytes that follow, so the frame itself is well formed,
    // but its body is shorter than the four header bytes. The reader still knows where the next
    // frame starts, which is why the connection can go on.
    server.sendRaw({static_cast<char>(0x90), 0x00, 0x02, 0x01, 0x02});
    ASSERT_TRUE(server.run("send 8612 long 9"));
    ASSERT_TRUE(stepUntil([&] { return packets() == 1; }));
    EXPECT_EQ(log.events.back(), "game:recv:8612");
    EXPECT_TRUE(socket->isConnecting());
    EXPECT_TRUE(logContains("body shorter than its header"));
}

TEST_F(SocketFrameTest, LobbyListenerClosingInDeliveryStopsTheGameListener) {
    connectQuiet();
    // As the lobby does on 3201: close at once, both listeners freed after the delivery.
    pair.first->onPacket = [](CPacket* p) {
        // The handler runs inside the listener that is being closed, so freeing it here would
        // destroy it during its own call. The game listener must then be skipped for this packet,
        // and 8612 must never be delivered.
        if (p->commandId == 3201) SocketEV::getInstance()->actionDisconnect();
    };
    ASSERT_TRUE(server.run("send 3201"));
    ASSERT_TRUE(server.run("send 8612 long 1"));
    ASSERT_TRUE(stepUntil([&] { return log.freed == 2; }));
    stepFrames(10);
    EXPECT_EQ(log.events, (std::vector<std::string>{"lobby:connect:1", "game:connect:1", "lobby:recv:3201"}));
    EXPECT_TRUE(server.waitForNoConnection());
}

}  // namespace
}  // namespace nettest
