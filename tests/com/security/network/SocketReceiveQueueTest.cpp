#include "SocketTestSupport.h"

namespace nettest {
namespace {

using devserver::Compression;
using devserver::DevServer;
using devserver::Scenario;
using devserver::serverFrame;

constexpr size_t kMiB = 1024 * 1024;

// A body of `size` bytes: the index first, then zeros (which deflate to almost nothing).
std::vector<char> indexedPayload(int32_t index, size_t size) {
    std::vector<char> payload(size, 0);
    MessageBuffer b(4);
    b.putInt(index);
    std::copy(b.getData(), b.getData() + 4, payload.begin());
    return payload;
}

class SocketReceiveQueueTest : public SocketFixture {
protected:
    // Connects a lone listener that checks each packet instead of keeping its body.
    void connect() {
        ASSERT_TRUE(server.start());
        auto* taker = new RecordingListener(log, "taker");
        taker->onPacket = [this](CPacket* p) {
            MessageBuffer b(p->getData(), p->getCapacity());
            b.getInt();  // the header bytes
            indices.push_back(b.getInt());
            sizes.push_back(static_cast<size_t>(p->getCapacity()));
        };
        socket->setListener(taker, nullptr);
        const size_t before = log.named("taker:connect:1").size();
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(stepUntil([&] { return log.named("taker:connect:1").size() == before + 1; }));
        ASSERT_TRUE(server.waitForConnections(++connections));
    }

    DevServer server{Scenario()};
    int connections = 0;
    std::vector<int32_t> indices;
    std::vector<size_t> sizes;
};

TEST_F(SocketReceiveQueueTest, BurstOfLargeCompressedFramesStaysWithinTheBoundAndArrivesInOrder) {
    // 40 frames of well under 1 KiB each on the wire that inflate to 512 KiB each: 20 MiB if
    // queued whole. The queue holds 2 MiB, so the network thread must stop reading in between.
    const size_t limit = 2 * kMiB;
    const size_t inflated = kMiB / 2;
    const int frames = 40;
    socket->setReceiveQueueLimit(limit);
    connect();
    std::vector<char> burst;
    for (int i = 0; i < frames; ++i) {
        const std::vector<char> f = serverFrame(7, 0, indexedPayload(i, inflated - 4), 1, Compression::Zlib);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    ASSERT_LT(burst.size(), 1 * kMiB);
    server.sendRaw(burst);

    // Nothing is delivered while the main thread waits: the queue fills up to its bound and
    // the network thread stops there.
    const size_t packetCost = inflated + SocketEV::kReceivedPacketOverhead;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (socket->getReceiveQueuePeak() + packetCost <= limit && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(socket->getReceiveQueuePeak() + packetCost, limit);
    EXPECT_LE(socket->getReceiveQueuePeak(), limit);
    EXPECT_TRUE(indices.empty());

    ASSERT_TRUE(stepUntil([&] { return indices.size() == static_cast<size_t>(frames); },
                          std::chrono::milliseconds(30000)));
    EXPECT_LE(socket->getReceiveQueuePeak(), limit);
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(indices[static_cast<size_t>(i)], i);
        ASSERT_EQ(sizes[static_cast<size_t>(i)], inflated);
    }
    EXPECT_TRUE(socket->isConnecting());
}

TEST_F(SocketReceiveQueueTest, PacketLargerThanTheBoundPassesAlone) {
    // One body larger than the whole bound still arrives, and the ones behind it follow.
    socket->setReceiveQueueLimit(1 * kMiB);
    connect();
    std::vector<char> burst;
    for (int i = 0; i < 3; ++i) {
        const size_t size = i == 1 ? 3 * kMiB : 64 * 1024;
        const std::vector<char> f = serverFrame(7, 0, indexedPayload(i, size), 1, Compression::Zlib);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    server.sendRaw(burst);
    ASSERT_TRUE(stepUntil([&] { return indices.size() == 3; }, std::chrono::milliseconds(10000)));
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(sizes[1], 3 * kMiB + 4);
}

TEST_F(SocketReceiveQueueTest, CloseWhileTheQueueIsFullEndsTheWaitingNetworkThread) {
    socket->setReceiveQueueLimit(1 * kMiB);
    connect();
    std::vector<char> burst;
    for (int i = 0; i < 20; ++i) {
        const std::vector<char> f = serverFrame(7, 0, indexedPayload(i, 512 * 1024), 1, Compression::Zlib);
        burst.insert(burst.end(), f.begin(), f.end());
    }
    server.sendRaw(burst);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (socket->getReceiveQueuePeak() < 512 * 1024 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(socket->getReceiveQueuePeak(), 512u * 1024u);
    // The thread is held by the full queue; a close must still reach it, and the next connection
    // starts with an empty queue.
    socket->disconnect();
    ASSERT_TRUE(server.waitForNoConnection(std::chrono::milliseconds(5000)));
    connect();
    server.sendRaw(serverFrame(7, 0, indexedPayload(99, 16), 1, Compression::None));
    ASSERT_TRUE(stepUntil([&] { return !indices.empty(); }));
    EXPECT_EQ(indices, (std::vector<int32_t>{99}));
}

}  // namespace
}  // namespace nettest
