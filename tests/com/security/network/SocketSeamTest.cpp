/*
 * Runs the socket manager on a scripted socket instead of a network connection, so that a test
 * decides what each read returns and when a write fails. The factory set in SetUp gives the
 * manager the same socket object that the test holds. The network thread blocks in readData until
 * the test pushes a chunk or the socket is closed, and sends are recorded for comparison. One
 * mutex guards everything the two threads share.
 */
#include <condition_variable>
#include <deque>

#include "SocketTestSupport.h"
#include "com/security/network/PacketFactory.h"

namespace nettest {
namespace {

// A socket the test feeds: reads wait for the chunks the test pushes, writes are recorded and
// fail on request.
class ScriptedSocket : public CommonSocket {
public:
    bool connectSocket(const char* host, int port) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        endPoint = std::string(host) + ":" + std::to_string(port);
        // Once closed, the socket refuses to connect again, so one instance serves a single
        // connection.
        return !m_closed;
    }
    int readData(std::vector<char>& buffer, int n) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Chunks pushed before a close are still handed out, and 0 is returned only when the
        // socket is closed and none are left. One chunk answers one read and anything beyond n is
        // dropped, so a pushed chunk must fit into a read.
        m_changed.wait(lock, [&] { return m_closed || !m_chunks.empty(); });
        if (m_chunks.empty()) return 0;
        std::vector<char> chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        const int size = std::min(n, static_cast<int>(chunk.size()));
        buffer.assign(chunk.begin(), chunk.begin() + size);
        return size;
    }
    int sendData(const char* bytes, int n) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (failSends) return -1;
        sent.emplace_back(bytes, bytes + n);
        return n;
    }
    void closeSocket() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        ++closes;
        // Wakes a reader blocked in readData. Without it, the network thread would wait forever
        // after a close.
        m_changed.notify_all();
    }
    void closeSocketAll() override { closeSocket(); }

    void push(std::vector<char> chunk) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_chunks.push_back(std::move(chunk));
        m_changed.notify_all();
    }
    void failWrites() {
        std::lock_guard<std::mutex> lock(m_mutex);
        failSends = true;
    }
    template <typename T>
    T locked(T ScriptedSocket::*field) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return this->*field;
    }

    std::string endPoint;
    std::vector<std::vector<char>> sent;
    bool failSends = false;
    int closes = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<char>> m_chunks;
    bool m_closed = false;
};

class SocketSeamTest : public SocketFixture {
protected:
    void SetUp() override {
        SocketFixture::SetUp();
        // The base SetUp must run first, because the factory is set on the socket it prepares. The
        // lambda holds its own shared pointer, so the scripted socket lives as long as the factory
        // does.
        socket->setSocketFactory([s = scripted](SocketMgrInteface*) { return s; });
    }
    std::shared_ptr<ScriptedSocket> scripted = std::make_shared<ScriptedSocket>();
};

TEST_F(SocketSeamTest, ManagerRunsATestSocketFromConnectToAFailedSend) {
    installPair(true, false);
    socket->connect("game.test", 7001);
    ASSERT_TRUE(stepUntil([&] { return contains(log.events, "game:connect:1"); }));
    EXPECT_EQ(scripted->locked(&ScriptedSocket::endPoint), "game.test:7001");

    // Two frames in one read reach the listeners on two frames, in order.
    std::vector<char> chunk = devserver::serverFrame(8612, 0, {});
    const std::vector<char> second = devserver::serverFrame(1004, 0, {});
    chunk.insert(chunk.end(), second.begin(), second.end());
    scripted->push(chunk);
    // The wait ends after the step that delivered the first packet, so the second is still queued,
    // and the single stepFrame below must bring it out.
    ASSERT_TRUE(stepUntil([&] { return !log.named("lobby:recv").empty(); }));
    EXPECT_EQ(log.named("lobby:recv"), (std::vector<std::string>{"lobby:recv:8612"}));
    eng::Director::getInstance()->stepFrame(0);
    EXPECT_EQ(log.named("lobby:recv"), (std::vector<std::string>{"lobby:recv:8612", "lobby:recv:1004"}));

    // A send goes through the socket as one whole frame.
    CPacket ping(100);
    ping.commandId = 50;
    ping.pack();
    socket->send(&ping);
    const auto sent = scripted->locked(&ScriptedSocket::sent);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], PacketFactory::packPacket(ping));

    // A refused write is a loss reported to both listeners at once; the socket is shut down and
    // the network thread's read ends without a second report.
    scripted->failWrites();
    CPacket refused(100);
    refused.commandId = 1001;
    refused.pack();
    socket->send(&refused);
    // No frame is stepped after the send, so the loss is reported from within send itself. It
    // carries code 0, while losses noticed by reading carry 3.
    EXPECT_EQ(log.named("lobby:lost"), (std::vector<std::string>{"lobby:lost:0"}));
    EXPECT_EQ(log.named("game:lost"), (std::vector<std::string>{"game:lost:0"}));
    EXPECT_FALSE(socket->isConnecting());
    // The cover comes down only in later frames, once the end of the connection has come back from
    // the network thread.
    ASSERT_TRUE(stepUntil([&] { return coverHidden == 1; }));
    EXPECT_GE(scripted->locked(&ScriptedSocket::closes), 1);
    stepFrames(5);
    EXPECT_EQ(log.named("lobby:lost").size(), 1u);
}

}  // namespace
}  // namespace nettest
