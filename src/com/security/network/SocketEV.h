#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com/security/network/CPacket.h"
#include "com/security/network/ClientListener.h"
#include "com/security/network/CommonSocket.h"
#include "com/security/network/SocketMgrInteface.h"
#include "engine/base/Ref.h"

// The one game-server connection. A network thread connects and reads, cutting the stream into
// packets; once per frame, on the main thread, the manager delivers the pending status change
// (lobby listener, then per-game listener) and then at most one packet (rewinding the keep-alive
// first). Sends are written on the caller's thread, which is the main thread.
//
// Each connect starts a new attempt; statuses and packets carry the attempt they belong to, and
// the main thread drops those of an attempt it closed, so a closed or switched-away connection
// never reaches the pair installed for the next one.
//
// Received packets wait in a queue bounded by their inflated size: when it is full the network
// thread stops reading until the main thread has taken packets, so the server's TCP window closes
// and nothing is dropped or reordered.
class SocketEV : public eng::Ref, public SocketMgrInteface {
public:
    // Makes the socket of one connect attempt; the manager passes itself.
    using SocketFactory = std::function<std::shared_ptr<CommonSocket>(SocketMgrInteface* manager)>;

    static constexpr float kConnectTimeout = 8.0f;
    // Bytes the receive queue may hold (inflated bodies plus a per-packet overhead). One packet
    // is always taken when the queue is empty, so a packet at the inflated cap still passes.
    static constexpr size_t kReceiveQueueLimit = 32u * 1024u * 1024u;
    static constexpr size_t kReceivedPacketOverhead = 256;  // a queue entry, inline body room included

    static SocketEV* getInstance();
    // Stops the network thread, frees the listeners without notice and the instance (tests).
    static void destroyInstance();

    // Shows the waiting cover (no time-out) and asks for a connection.
    void connect(const std::string& host, int port);
    // Asks for a connection unless one is already wanted (requested or open).
    void setEndPoint(const std::string& host, int port);
    // Closes the wanted connection without telling the listeners, which are dropped; nothing
    // when no connection is wanted. A connect on the same turn then goes to its new end point.
    void disconnect();
    // Closes at once: listeners dropped without notice, game id cleared, whatever the state.
    void actionDisconnect();
    // Main-thread handling of a lost connection: closes it, tells both listeners, drops them.
    // Tables call it with 0 when their keep-alive runs out.
    void onDisconnected(int code);

    // Installs the pair for the connection being made; takes ownership (game may be null).
    // A pair replaced here is freed once the delivery in progress, if any, has returned.
    void setListener(ClientListener* lobby, ClientListener* game);
    ClientListener* getListener() const { return m_listener.get(); }
    ClientListener* getClientListener() const { return m_clientListener.get(); }
    // Frees both listeners without notice.
    void removeAllListener();

    // Frames and writes the packet; the caller keeps it. Dropped with one log line while no
    // connection is open (before the connected status was delivered, or after a loss).
    void send(CPacket* packet);

    void setGameId(const std::string& gameId) { m_gameId = gameId; }
    std::string getGameId() const { return m_gameId; }
    bool isBinh() const { return m_gameId == "Binh"; }
    bool isSocDia() const { return m_gameId == "XocDia"; }
    bool isXocXoc() const { return m_gameId == "XocXoc"; }
    bool isLieng() const { return m_gameId == "Lieng"; }
    bool isTLMN() const { return m_gameId == "TienLenDL"; }
    bool isSAM() const { return m_gameId == "Samloc"; }
    bool isBacay() const { return m_gameId == "BaCay"; }
    bool isTaLa() const { return m_gameId == "Tala"; }
    bool isPoker() const { return m_gameId == "Poker"; }
    bool isGoiSo() const { return m_gameId == "DauDit"; }
    bool isMiniGame() const {
        return m_gameId == "MiniGame" || m_gameId == "TaiXiu" || m_gameId == "Minipoker";
    }

    // Connected: from the frame that delivered the connected status until a loss or a close.
    bool isConnecting() const { return m_phase == Phase::Connected; }
    // A connection was ever asked for.
    bool isDoConnection() const { return m_requestedPort != 0; }
    // Closes and connects again to the last end point.
    void reconnect();

    // The per-frame delivery (a scheduler timer of interval 0).
    void dispatchResponseCallbacks(float dt);

    // Connect time-out in seconds (8 by default; tests shorten it).
    void setConnectTimeout(float seconds);
    // Where the sockets of later attempts come from (tests); empty: a DefaultSocket each.
    void setSocketFactory(SocketFactory factory);

    // A socket shut down; nothing to do, the network thread sees its read end.
    void closeSocket() override {}

    // Receive-queue bound in bytes (tests lower it); also resets the peak.
    void setReceiveQueueLimit(size_t bytes);
    // The most the receive queue held since the limit was last set.
    size_t getReceiveQueuePeak() const;

    // Two upper-case hex digits and a space per byte.
    static std::string char_2_str(const char* bytes, int n);

    // Game key of the table open when the last connection was lost.
    std::string lastGameKey;

private:
    enum class Phase { Idle, Connecting, Connected };
    enum class StatusKind { Connected, Failed, Lost, Closed };
    struct Status {
        StatusKind kind;
        uint64_t attempt;
    };
    struct Received {
        uint64_t attempt;
        size_t cost;  // bytes counted against the receive-queue bound
        CPacket packet;
    };
    struct Request {
        std::string host;
        int port = 0;
        uint64_t attempt = 0;
        bool pending = false;
    };
    SocketEV();
    ~SocketEV() override;

    // Ends the network thread and frees the listeners without notice.
    void shutdown();

    // Network thread.
    void networkLoop();
    std::shared_ptr<CommonSocket> makeSocket();
    bool readLoop(CommonSocket& socket, uint64_t attempt);
    bool cancelled(uint64_t attempt) const { return m_attemptNow != attempt; }
    void pushStatus(StatusKind kind, uint64_t attempt);
    bool queueReceived(CPacket&& packet, uint64_t attempt);
    void attemptChanged();

    // Main thread.
    bool closeCurrent();
    void flushSendQueue();
    void clearSendQueue();
    void retire(std::unique_ptr<ClientListener> listener);
    void dropListeners();
    void deliverStatus(const Status& status);
    void deliverPacket(CPacket* packet);
    void showCover();
    void hideCover();

    // --- main thread only
    Phase m_phase = Phase::Idle;
    uint64_t m_mainAttempt = 0;  // the attempt the main thread wants; 0 none
    std::unique_ptr<ClientListener> m_listener;
    std::unique_ptr<ClientListener> m_clientListener;
    std::vector<std::unique_ptr<ClientListener>> m_retired;
    int m_delivering = 0;
    std::string m_gameId;
    std::string m_requestedHost;
    int m_requestedPort = 0;

    // --- shared with the network thread
    std::mutex m_stateMutex;  // guards the request, the attempt counter, the socket, stop
    std::condition_variable m_stateChanged;
    Request m_request;
    uint64_t m_attempt = 0;
    // The socket of the attempt under way, connecting or open; whoever ends the attempt shuts it
    // down, which ends the network thread's wait in it.
    std::shared_ptr<CommonSocket> m_socket;
    uint64_t m_socketAttempt = 0;
    bool m_socketOpen = false;
    SocketFactory m_socketFactory;
    bool m_stop = false;

    std::mutex m_sendMutex;  // guards the send queue
    std::deque<std::vector<char>> m_sendQueue;

    mutable std::mutex m_receiveMutex;       // guards the status and receive queues and their counts
    std::condition_variable m_receiveSpace;  // the queue shrank, or the attempt ended
    std::deque<Status> m_statusQueue;
    std::deque<Received> m_receiveQueue;
    size_t m_receiveBytes = 0;
    size_t m_receivePeak = 0;
    size_t m_receiveLimit = kReceiveQueueLimit;
    // m_attempt as the network thread reads it while it waits for room in the receive queue.
    std::atomic<uint64_t> m_attemptNow{0};

    std::atomic<int> m_connectTimeoutMs{8000};
    std::thread m_thread;
};

// One log line for a received packet a reader could not apply (command id, body size).
void logPacketDropped(const char* who, const CPacket& packet);

// Reads a receiver built over a copy of the delivered body (a per-game listener may read the
// delivered one after us); false, with one log line, when it does not read.
template <typename Packet>
bool readOrLogDropped(const char* who, const CPacket& delivered, Packet& out) {
    if (out.readData()) return true;
    logPacketDropped(who, delivered);
    return false;
}

// A copy of the delivered body positioned after its header, for commands read in place.
CPacket payloadOf(const CPacket& delivered);
