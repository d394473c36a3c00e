#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameTables.h"
#include "Scenario.h"
#include "SharedAccount.h"

namespace devserver {

// A frame the client sent.
struct ClientFrame {
    int connection = 0;  // 1 for the first connection accepted, then 2, ...
    int controller = 0;
    int16_t command = 0;
    std::vector<char> payload;
};

// What a test may read of a table while the server plays it: a copy taken on the server's
// thread after every change.
struct TableState {
    bool open = false;
    TienLenRoom::Phase phase = TienLenRoom::Phase::Closed;
    int myChair = 0;
    int turnChair = -1;
    cardrules::CardSet myCards;
    cardrules::CardSet lastPlay;
    int lastPlayer = -1;                                    // the chair of lastPlay
    std::vector<std::pair<int, cardrules::CardSet>> plays;  // this hand's sets and their chairs
    std::array<int64_t, kChairs> gold{};
    LiengTableState lieng;  // a Lieng table
};

// A game server for development and tests: listens on 127.0.0.1 only, speaks the frame format,
// answers the client's frames from a scenario, and takes orders from a test (send a frame,
// bytes in pieces, garbage, drop the connection, go silent). One thread; every public
// operation may be called from any thread.
//
// What a client sends cannot stall or exhaust it: writes never block (each connection keeps
// its own queue, and a client that reads nothing is closed once that queue holds too much), a
// frame longer than any client frame is refused by closing its connection, and a failing
// accept pauses accepting for a moment instead of spinning.
class DevServer {
public:
    // Longest client frame body taken; clients send at most a few kilobytes.
    static constexpr int64_t kMaxClientBody = 16 * 1024;
    // Bytes waiting for a client that does not read, beyond which it is closed.
    static constexpr size_t kMaxPendingOutput = 64u * 1024u * 1024u;
    // Bytes waiting for all clients together: a connection whose frame would pass it is closed.
    static constexpr size_t kMaxTotalPendingOutput = 256u * 1024u * 1024u;
    // The client frames kept for received(): the oldest go first past either bound (the counts
    // of countReceived() and waitForCommand() stay whole).
    static constexpr size_t kMaxKeptFrames = 65536;
    static constexpr size_t kMaxKeptBytes = 32u * 1024u * 1024u;
    // How long accepting pauses after an accept failed (out of descriptors, for instance).
    static constexpr int kAcceptBackoffMs = 100;

    explicit DevServer(Scenario scenario = Scenario::lobby());
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Writes each client frame's command to stderr under `name` (a dev run's trace); before start().
    void setTrace(std::string name) {
        if (!m_thread.joinable()) m_trace = std::move(name);
    }

    // Lowers the output caps (tests of the caps); call before start().
    void setOutputCaps(size_t perConnection, size_t total);

    // The dev account shared with the dev portal: the player information (1001), the gold of
    // every table joined and Tai Xiu, the top players (1006) and the socket's money roads (card
    // 8888, gift code 8889, prize exchange 8900, transfer 8901, safe box 8902) use and change it,
    // in place of the scenario's answers. Before start().
    void setAccount(std::shared_ptr<devaccount::SharedAccount> account);
    // The money roads' values, as the dev portal has them.
    static constexpr const char* kGiftCode = "DEVGIFT";
    static constexpr int64_t kGiftGold = 5000;
    static constexpr int64_t kCardGold = 12000;
    static constexpr int kAwardId = 1;
    static constexpr int64_t kAwardGold = 60000;

    // Plays table games on the server's side (see GameTables); call before start().
    void openTables(TableOptions options);
    // Runs the tables' timers forward, on the server's thread (tables without their own clock).
    void advanceTables(double seconds);
    // The table of the player with this token as it stood after its last change.
    TableState tableState(const std::string& token) const;

    // Port 0 picks a free one.
    bool start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return m_port; }

    // Runs an action on the newest open connection; false when it does not parse.
    bool run(const std::string& actionText);
    void run(const Action& action);
    // Writes bytes as they stand, in pieces of `pieceSize` bytes when it is not 0.
    void sendRaw(std::vector<char> bytes, size_t pieceSize = 0);

    // The client frames kept, oldest first.
    std::vector<ClientFrame> received() const;
    size_t countReceived(int16_t command) const;
    int connectionsAccepted() const;
    int openConnections() const;
    // Bounded waits on real I/O.
    bool waitForCommand(int16_t command, size_t count = 1,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;
    bool waitForConnections(int accepted,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;
    // Waits until no connection is open (the client closed its side).
    bool waitForNoConnection(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;
    // Waits until at most `open` connections are open.
    bool waitForOpenConnections(int open,
                                std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) const;

private:
    struct Connection {
        int fd = -1;
        int id = 0;
        bool silent = false;
        bool closing = false;  // dropped once what is queued has gone out
        std::vector<char> in;
        std::deque<std::vector<char>> out;  // each entry is written by its own send
        size_t outOffset = 0;               // bytes of out.front() already written
        size_t outBytes = 0;
    };
    struct Order {
        Action action;
        std::vector<char> raw;
        bool isRaw = false;
    };

    void loop();
    void accept();
    bool readFrom(Connection& c);
    void onFrame(Connection& c, ClientFrame frame);
    void perform(Connection& c, const Action& a);
    void writeAll(Connection& c, const std::vector<char>& bytes, size_t pieceSize);
    void flush(Connection& c);
    void closeConnection(Connection& c);
    void writeTables(const std::vector<GameTables::Output>& out);
    // An answer from the shared account; false when the command is not one it answers.
    bool answerFromAccount(Connection& c, int16_t command, const std::vector<char>& payload);
    // The tables' gold moves, into the shared account.
    void settleAccount();
    // Copies the tables' state for tableState().
    void snapshotTables();
    void wake();
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) const;

    Scenario m_scenario;
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    // Server thread only.
    std::vector<Connection> m_connections;
    std::chrono::steady_clock::time_point m_acceptResumes{};
    std::unique_ptr<GameTables> m_tables;
    std::shared_ptr<devaccount::SharedAccount> m_account;
    std::string m_trace;  // "" no trace
    std::chrono::steady_clock::time_point m_lastTick;
    size_t m_capPerConnection = kMaxPendingOutput;
    size_t m_capTotal = kMaxTotalPendingOutput;
    size_t m_pendingTotal = 0;  // outBytes of every connection

    mutable std::mutex m_mutex;  // guards everything below
    mutable std::condition_variable m_changed;
    std::deque<Order> m_orders;
    std::deque<ClientFrame> m_received;
    size_t m_receivedBytes = 0;
    std::map<int16_t, size_t> m_commandCounts;  // every frame seen, kept or not
    int m_accepted = 0;
    int m_open = 0;
    double m_advance = 0;  // table seconds asked for and not yet run
    std::map<std::string, TableState> m_tableStates;
};

// A loopback listener that never accepts, with its backlog filled, so that a further connect
// to it neither succeeds nor is refused: it hangs until the connector gives up.
class StalledListener {
public:
    StalledListener() = default;
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;

    bool start();
    uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
    std::vector<int> m_fillers;
};

}  // namespace devserver
