/*
 * Runs a loopback game server on one thread that accepts clients, cuts their bytes into frames and
 * answers from the scenario's rules, a dev account and game tables. Callers on other threads leave
 * orders and clock advances under m_mutex and wake the poll loop through a pipe; frame counts,
 * connection counts and table snapshots come back under the same mutex. Connections, their output
 * queues and the tables belong to the server thread, so they are used without a lock. Settings
 * must be made before start(). A separate listener that never accepts gives tests a connect that
 * hangs.
 */
#include "DevServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// The lobby chat: the client's line comes back under the dev player's name.
constexpr int16_t kLobbyChat = 8400;
constexpr const char* kChatName = "DevPlayer";
// Name and id are the same as the default client of BaCayRoomOptions, and the account answers
// reuse them, so chat, player information and the top list all show one player.
constexpr int32_t kChatUserId = 1001;

// Returns the listening descriptor, or -1 with nothing left open. With port 0 the kernel picks a
// free port, which is why the number is read back through getsockname and handed out in bound.
int listenLoopback(uint16_t port, int backlog, uint16_t& bound, bool nonBlocking = false) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0) return -1;
    int one = 1;
    // Lets a fixed port be bound again while connections of an earlier run are still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.sin_port);
    return fd;
}

// Big-endian 16-bit read; the caller makes sure that b[i + 1] exists. The bytes 0x20 0xD0 give
// 0x20D0, which is 8400. Without the unsigned casts a byte of 0x80 or more would sign-extend and
// spoil the other half.
int16_t shortAt(const std::vector<char>& b, size_t i) {
    return static_cast<int16_t>((static_cast<unsigned char>(b[i]) << 8) |
                                static_cast<unsigned char>(b[i + 1]));
}

}  // namespace

DevServer::DevServer(Scenario scenario) : m_scenario(std::move(scenario)) {}

DevServer::~DevServer() {
    stop();
}

// Ignored once the server runs: the server thread reads the caps without a lock. The account and
// the tables are guarded the same way.
void DevServer::setOutputCaps(size_t perConnection, size_t total) {
    if (m_thread.joinable()) return;
    m_capPerConnection = perConnection;
    m_capTotal = total;
}

void DevServer::setAccount(std::shared_ptr<devaccount::SharedAccount> account) {
    if (!m_thread.joinable()) m_account = std::move(account);
}

void DevServer::openTables(TableOptions options) {
    if (!m_thread.joinable()) m_tables = std::make_unique<GameTables>(std::move(options));
}

// Adds to a sum that the loop takes whole on its next turn, so two calls of 1 second made before
// that turn become one tick of 2 seconds.
void DevServer::advanceTables(double seconds) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_advance += seconds;
    }
    wake();
}

// A second call while running returns true and leaves the port as it was. Listener and pipe must
// both exist before the thread starts, since its first poll uses them.
bool DevServer::start(uint16_t port) {
    if (m_thread.joinable()) return true;
    // A backlog for bursts of connects: tests open a thousand at once.
    m_listenFd = listenLoopback(port, SOMAXCONN, m_port, true);
    if (m_listenFd < 0) return false;
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_stop = false;
    // Tables on the real clock count from here, so time spent before the start is not ticked.
    m_lastTick = std::chrono::steady_clock::now();
    m_thread = std::thread([this] { loop(); });
    return true;
}

void DevServer::stop() {
    if (!m_thread.joinable()) return;
    m_stop = true;
    // The loop may sit in a poll without timeout; the byte makes it return and see m_stop, which
    // was set first.
    wake();
    m_thread.join();
    // The server thread has ended by now, so the caller's thread may touch the connections and the
    // tables.
    for (auto& c : m_connections) closeConnection(c);
    m_connections.clear();
    ::close(m_listenFd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listenFd = m_wake[0] = m_wake[1] = -1;
}

void DevServer::wake() {
    char b = 1;
    // The pipe does not block. If it is full, the failed write loses nothing: unread bytes already
    // make the next poll return.
    if (m_wake[1] >= 0) (void)!::write(m_wake[1], &b, 1);
}

// False means the text did not parse and nothing was queued. True means only that the order was
// queued, not that a client was there to get it.
bool DevServer::run(const std::string& actionText) {
    Action a;
    if (!parseAction(actionText, a)) return false;
    run(a);
    return true;
}

void DevServer::run(const Action& action) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_orders.push_back(Order{action, {}, false});
    }
    wake();
}

// The bytes go out as given, without being built into a frame. A pieceSize of 0 sends them as one
// piece.
void DevServer::sendRaw(std::vector<char> bytes, size_t pieceSize) {
    Action a;
    a.kind = Action::Kind::Raw;
    a.pieces = pieceSize;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_orders.push_back(Order{a, std::move(bytes), true});
    }
    wake();
}

// Copies the frames still kept; onFrame drops the oldest beyond its limits. countReceived() uses a
// separate tally that is not reduced by this.
std::vector<ClientFrame> DevServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<ClientFrame>(m_received.begin(), m_received.end());
}

size_t DevServer::countReceived(int16_t command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_commandCounts.find(command);
    return it == m_commandCounts.end() ? 0 : it->second;
}

int DevServer::connectionsAccepted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

int DevServer::openConnections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

// The condition runs with m_mutex held, so it reads the members directly. Calling received(),
// countReceived() or another locking method from it would deadlock, as the mutex is not recursive.
bool DevServer::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, done);
}

bool DevServer::waitForCommand(int16_t command, size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(
        [&] {
            auto it = m_commandCounts.find(command);
            return it != m_commandCounts.end() && it->second >= count;
        },
        timeout);
}

bool DevServer::waitForConnections(int accepted, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return m_accepted >= accepted; }, timeout);
}

bool DevServer::waitForNoConnection(std::chrono::milliseconds timeout) const {
    return waitForOpenConnections(0, timeout);
}

// Satisfied by this many open connections or fewer, so a wait for 1 also ends when the last one
// closes.
bool DevServer::waitForOpenConnections(int open, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return m_open <= open; }, timeout);
}

void DevServer::loop() {
    while (!m_stop) {
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        const auto now = std::chrono::steady_clock::now();
        const bool accepting = now >= m_acceptResumes;
        // poll skips a negative descriptor, so the listener keeps its slot while accepting is
        // paused and the connections still start at index 2.
        fds.push_back({accepting ? m_listenFd : -1, POLLIN, 0});
        for (auto& c : m_connections)
            fds.push_back({c.fd, static_cast<short>(POLLIN | (c.outBytes > 0 ? POLLOUT : 0)), 0});
        // Tables on the server's own clock are ticked ten times a second.
        int timeout = m_tables && m_tables->realTime() ? 100 : -1;
        if (!accepting) {
            // The cast cuts off fractions, hence the extra millisecond: with 249.6 ms left it
            // gives 249 + 1 = 250, and the poll does not wake just before the pause ends.
            const int resume = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(m_acceptResumes - now).count() + 1);
            // The earlier of the two wake-ups wins: a 100 ms table tick stays 100 with 250 ms of
            // pause left, while without real-time tables the 250 replaces the endless wait.
            timeout = timeout < 0 ? resume : std::min(timeout, resume);
        }
        // A poll interrupted by a signal goes on with revents still 0, so only orders and ticks
        // are handled in that turn.
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        if (fds[0].revents) {
            char buf[64];
            // Empties the pipe, so many wakes cost one turn. Orders are swapped out after this;
            // one queued later leaves a new byte behind.
            while (::read(m_wake[0], buf, sizeof buf) > 0) {
            }
        }
        if (m_stop) break;
        if (fds[1].revents & POLLIN) accept();
        // Orders first: one given before a client's frames came is carried out before they are read.
        std::deque<Order> orders;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Taking the whole queue at once keeps the lock short, and nothing is sent while it is
            // held.
            orders.swap(m_orders);
        }
        for (auto& o : orders) {
            Connection* newest = nullptr;
            for (auto& c : m_connections)
                if (c.fd >= 0 && !c.closing) newest = &c;
            // An order with no live client is discarded, not kept for the next one to connect.
            if (!newest) continue;
            if (o.isRaw)
                writeAll(*newest, o.raw, o.action.pieces);
            else
                perform(*newest, o.action);
        }
        // Connections present when poll was set up come first in m_connections.
        for (size_t i = 0; i + 2 < fds.size() && i < m_connections.size(); ++i) {
            // Slots 0 and 1 are the pipe and the listener, hence i + 2. A connection accepted in
            // this turn has no slot yet and is read from the next turn on.
            Connection& c = m_connections[i];
            const short ev = fds[i + 2].revents;
            if ((ev & POLLOUT) && c.fd >= 0) flush(c);
            // The descriptor is tested again because the flush above may have closed the
            // connection. A hangup also goes through readFrom, which takes the bytes still waiting
            // before it meets the end of the stream.
            if ((ev & (POLLIN | POLLHUP | POLLERR)) && c.fd >= 0 && !readFrom(c)) closeConnection(c);
        }
        if (m_tables) {
            double seconds = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Swapping with 0 uses each advance exactly once.
                std::swap(seconds, m_advance);
            }
            const auto now = std::chrono::steady_clock::now();
            if (m_tables->realTime()) seconds += std::chrono::duration<double>(now - m_lastTick).count();
            m_lastTick = now;
            // Real and requested time add up: 0.1 s elapsed and an advance of 2 tick 2.1 seconds.
            // Without real-time tables a turn woken for other reasons has 0 seconds and ticks
            // nothing.
            if (seconds > 0) writeTables(m_tables->tick(seconds));
        }
        // Closed connections are removed only here. Until then they stay in place with fd -1,
        // because references, the newest pointer and the indices matching fds are in use during
        // the turn.
        m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                           [](const Connection& c) { return c.fd < 0; }),
                            m_connections.end());
    }
}

void DevServer::accept() {
    // One per turn, so an order given once a client connected finds it the newest; a burst of
    // connects waits in the backlog.
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) return;
        // Out of descriptors or memory: the connection stays queued, and polling the listener
        // again at once would only spin.
        std::fprintf(stderr, "devserver: accept failed: %s; pausing %d ms\n", strerror(errno),
                     kAcceptBackoffMs);
        m_acceptResumes = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAcceptBackoffMs);
        return;
    }
    int one = 1;
    // Small writes leave at once instead of being held back and merged, which matters for output
    // sent in pieces.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    Connection c;
    c.fd = fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Ids start at 1 and are not reused, so tables can name a connection by id after it has
        // closed.
        c.id = ++m_accepted;
        ++m_open;
    }
    // A waiter may wake before the Connect rules below have run. An order it gives still comes
    // after them, since the loop takes orders only once accept() has returned.
    m_changed.notify_all();
    m_connections.push_back(std::move(c));
    Connection& added = m_connections.back();
    for (const auto& r : m_scenario.rules)
        if (r.trigger == Rule::Trigger::Connect)
            for (const auto& a : r.actions) perform(added, a);
}

// Returns false when the caller should close the connection: end of stream, a socket error or a
// refused length. One call reads at most 8192 bytes; poll reports any rest on the next turn.
bool DevServer::readFrom(Connection& c) {
    if (c.fd < 0) return true;
    char buf[8192];
    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (n <= 0) return false;
    if (c.closing) return true;  // being dropped: what it says no longer matters
    c.in.insert(c.in.end(), buf, buf + n);
    // Client frames: flags, 2- or 4-byte length, then controller, command, payload.
    for (;;) {
        if (c.in.size() < 3) break;
        // Bit 0x08 of the flags byte selects the 4-byte length, which makes the header 5 bytes
        // instead of 3.
        const bool longLength = (static_cast<unsigned char>(c.in[0]) & 0x08) != 0;
        const size_t header = longLength ? 5 : 3;
        if (c.in.size() < header) break;
        // The length covers controller, command and payload. Bytes 00 00 05 announce a body of 5:
        // one for the controller, two for the command and two of payload, so the frame takes 8
        // bytes. A length with its top bit set turns negative and is refused below.
        int64_t body =
            longLength
                ? static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(c.in[1])) << 24) |
                                       (static_cast<uint32_t>(static_cast<unsigned char>(c.in[2])) << 16) |
                                       (static_cast<uint32_t>(static_cast<unsigned char>(c.in[3])) << 8) |
                                       static_cast<unsigned char>(c.in[4]))
                : shortAt(c.in, 1);
        if (body < 3 || body > kMaxClientBody) {
            // Not a client frame: hang up as a server would, without buffering what it announces.
            std::fprintf(stderr, "devserver: connection %d: frame body of %lld bytes refused (3 to %lld)\n",
                         c.id, static_cast<long long>(body), static_cast<long long>(kMaxClientBody));
            return false;
        }
        // An incomplete frame stays in c.in until later reads complete it.
        if (c.in.size() < header + static_cast<size_t>(body)) break;
        ClientFrame f;
        f.connection = c.id;
        f.controller = static_cast<unsigned char>(c.in[header]);
        f.command = shortAt(c.in, header + 1);
        f.payload.assign(c.in.begin() + static_cast<std::ptrdiff_t>(header + 3),
                         c.in.begin() + static_cast<std::ptrdiff_t>(header + static_cast<size_t>(body)));
        c.in.erase(c.in.begin(),
                   c.in.begin() + static_cast<std::ptrdiff_t>(header + static_cast<size_t>(body)));
        onFrame(c, std::move(f));
        // An answer may have closed or dropped the connection; frames still buffered are then left
        // alone. True, because the closing is already done or waits for the output to drain.
        if (c.fd < 0 || c.closing) return true;
    }
    return true;
}

// Records the frame, then answers in a fixed order: the account or else the scenario's rules, then
// the chat echo, then the tables.
void DevServer::onFrame(Connection& c, ClientFrame frame) {
    // Stays Any for every command but 1, so a rule that asks for Ok or Bad can match only a login.
    Rule::Login login = Rule::Login::Any;
    std::string token;
    if (frame.command == 1) {
        MessageBuffer b(frame.payload.data(), static_cast<int>(frame.payload.size()));
        token = b.getString();
        // A login whose token cannot be read counts as Bad, like one with an unknown token.
        login = !b.failed() && m_scenario.acceptsToken(token) ? Rule::Login::Ok : Rule::Login::Bad;
    }
    const int16_t command = frame.command;
    const int id = c.id;
    if (!m_trace.empty())
        std::fprintf(stderr, "devserver: %s: connection %d sent %d (%zu bytes)\n", m_trace.c_str(), id,
                     command, frame.payload.size());
    // The frame is moved into m_received below, so whatever is needed afterwards is copied first,
    // and the payload only if tables or an account will use it.
    std::vector<char> payload = m_tables ? frame.payload : std::vector<char>();
    const std::vector<char> payloadCopy = m_account ? frame.payload : std::vector<char>();
    std::string chatLine;
    bool chat = false;
    if (command == kLobbyChat) {
        MessageBuffer b(frame.payload.data(), static_cast<int>(frame.payload.size()));
        chatLine = b.getString();
        chat = !b.failed();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_commandCounts[frame.command];
        m_receivedBytes += frame.payload.size();
        m_received.push_back(std::move(frame));
        while (!m_received.empty() &&
               (m_received.size() > kMaxKeptFrames || m_receivedBytes > kMaxKeptBytes)) {
            // Oldest frames go first until both limits hold. A single frame larger than the byte
            // limit is itself dropped, though its command has been counted.
            m_receivedBytes -= m_received.front().payload.size();
            m_received.pop_front();
        }
    }
    m_changed.notify_all();
    // A silent connection is still read and counted, so waits on its commands succeed, but nothing
    // here answers it.
    if (c.silent) return;
    const bool fromAccount = m_account && answerFromAccount(c, command, payloadCopy);
    for (const auto& r : m_scenario.rules) {
        // An answer from the account replaces the scenario's rules for this command; when the
        // account gives none, the rules apply as usual.
        if (fromAccount) break;
        if (r.trigger != Rule::Trigger::Command || r.command != command) continue;
        if (r.login != Rule::Login::Any && r.login != login) continue;
        for (const auto& a : r.actions) {
            // An earlier action of the same rule may have dropped or silenced the connection. That
            // ends the whole handling, chat and tables included.
            if (c.fd < 0 || c.silent || c.closing) return;
            perform(c, a);
        }
    }
    // A lobby chat line goes back to the client as the server's broadcast of it.
    if (chat && c.fd >= 0) {
        MessageBuffer out(64);
        out.putString(kChatName);
        out.putString(chatLine);
        out.putInt(kChatUserId);
        const char* bytes = out.getData();
        writeAll(c, serverFrame(kLobbyChat, 0, std::vector<char>(bytes, bytes + out.getPosition())), 0);
    }
    // The tables answer after the scenario: a restored table follows the login answer.
    if (!m_tables || c.fd < 0) return;
    if (m_account) {
        devaccount::AccountRecord record;
        if (m_account->read(record)) m_tables->setClientGold(record.gold);
    }
    if (command == 1)
        writeTables(login == Rule::Login::Ok ? m_tables->onLogin(id, token)
                                             : std::vector<GameTables::Output>());
    else
        writeTables(m_tables->onFrame(id, command, payload));
}

// Returns true once it has answered. False, for another command or when the account cannot be read
// or written, leaves the frame to the scenario's rules.
bool DevServer::answerFromAccount(Connection& c, int16_t command, const std::vector<char>& payload) {
    MessageBuffer in(payload.data(), static_cast<int>(payload.size()));
    MessageBuffer out(256);
    devaccount::AccountRecord r;
    switch (command) {
        case 1001:  // player information: avatar, id, name, gold, coin, exp, ..., won, lost
            if (!m_account->read(r)) return false;
            out.putByte(0);
            out.putByte(0);
            out.putByte(0);
            out.putString("");
            out.putInt(kChatUserId);
            out.putString(kChatName);
            out.putLong(r.gold);
            out.putLong(0);
            out.putLong(0);
            out.putInt(0);
            out.putInt(0);
            out.putString("");
            out.putByte(0);
            out.putInt(0);
            out.putInt(3);
            out.putInt(1);
            break;
        case 1006: {  // the top players: the dev player with the account's gold, the richest first
            if (!m_account->read(r)) return false;
            std::vector<std::pair<std::string, int64_t>> rows = {{"Lan", 9000000}, {"Bình", 7500000}};
            rows.emplace_back(kChatName, r.gold);
            // With 8000000 gold the dev player lands second, between 9000000 and 7500000. On a tie
            // it stays below the fixed row, because it was added last and the sort is stable.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return a.second > b.second; });
            out.putShort(static_cast<int>(rows.size()));
            for (const auto& [name, gold] : rows) {
                out.putInt(name == kChatName ? kChatUserId : name == "Lan" ? 1002 : 1003);
                out.putString(name);
                out.putLong(gold);
            }
            break;
        }
        case 8888: {  // a card: vendor, pin, serial
            // Read only to move past the vendor; the pin and the serial follow it.
            in.getInt();
            const std::string pin = in.getString();
            const std::string serial = in.getString();
            const bool good = !in.failed() && !pin.empty() && !serial.empty() && pin != "000000";
            bool written = m_account->update([&](devaccount::AccountRecord& a) {
                if (good) {
                    a.gold += kCardGold;
                    a.history.push_back(std::to_string(kCardGold) + " card top-up");
                }
                // Copied on refusal too, so the reply shows the current gold whether or not the
                // card was good.
                r = a;
            });
            if (!written) return false;
            out.putInt(0);
            out.putString(good ? "Nạp thẻ thành công." : "Thẻ không hợp lệ.");
            out.putLong(r.gold);
            break;
        }
        case 8889: {  // a gift code
            const std::string code = in.getString();
            std::string message;
            bool written = m_account->update([&](devaccount::AccountRecord& a) {
                // The flag is set together with the gold in one update, so the gift is paid once
                // per account. A wrong code is reported as wrong even after the gift was taken.
                if (in.failed() || code != kGiftCode) {
                    message = "Mã quà tặng không đúng.";
                } else if (a.giftTaken) {
                    message = "Mã quà tặng đã được dùng.";
                } else {
                    a.giftTaken = true;
                    a.gold += kGiftGold;
                    a.history.push_back(std::to_string(kGiftGold) + " gift code");
                    message = "Nhận quà thành công.";
                }
                r = a;
            });
            if (!written) return false;
            out.putInt(0);
            out.putString(message);
            out.putLong(r.gold);
            out.putLong(0);
            break;
        }
        case 8900: {  // a prize exchange: vendor, award, a spare int
            in.getInt();
            const int award = in.getInt();
            std::string message;
            bool written = m_account->update([&](devaccount::AccountRecord& a) {
                if (in.failed() || award != kAwardId) {
                    message = "Phần thưởng không tồn tại.";
                } else if (a.gold < kAwardGold) {
                    // A balance of exactly kAwardGold is enough and leaves 0.
                    message = "Không đủ vàng.";
                } else {
                    a.gold -= kAwardGold;
                    a.exchanges.push_back(award);
                    a.history.push_back(std::to_string(-kAwardGold) + " prize exchange");
                    message = "Đổi thưởng thành công.";
                }
                r = a;
            });
            if (!written) return false;
            out.putString(message);
            out.putLong(r.gold);
            break;
        }
        case 8901: {  // a gold transfer: receiver id, amount; no other player has an account here
            in.getInt();
            in.getInt();
            // Read only for the balance in the reply; a transfer changes nothing in the account.
            if (!m_account->read(r)) return false;
            out.putInt(1);
            out.putString(in.failed() ? "Số vàng không hợp lệ." : "Người nhận không tồn tại.");
            out.putLong(r.gold);
            break;
        }
        case 8902: {  // the safe box: amount, action (1 into the box, 0 out of it)
            const int32_t amount = in.getInt();
            const int32_t action = in.getInt();
            int32_t status = 0;
            std::string message = "Thành công.";
            bool written = m_account->update([&](devaccount::AccountRecord& a) {
                // Amounts of 0 or less are refused first: a negative one would pass the balance
                // checks and move gold the opposite way.
                if (in.failed() || amount <= 0 || (action != 0 && action != 1)) {
                    status = 1;
                    message = "Số vàng không hợp lệ.";
                } else if (action == 1 && a.gold < amount) {
                    status = 2;
                    message = "Không đủ vàng.";
                } else if (action == 0 && a.safe < amount) {
                    status = 3;
                    message = "Két sắt không đủ vàng.";
                } else {
                    // Positive into the box, negative out of it. Taking out 500 gives moved =
                    // -500, so gold rises by 500 and the safe falls by 500; their sum does not
                    // change.
                    const int64_t moved = action == 1 ? amount : -static_cast<int64_t>(amount);
                    a.gold -= moved;
                    a.safe += moved;
                }
                r = a;
            });
            if (!written) return false;
            out.putInt(status);
            out.putString(message);
            out.putInt(amount);
            out.putLong(r.gold);
            out.putLong(r.safe);
            break;
        }
        default:
            return false;
    }
    const char* bytes = out.getData();
    writeAll(c, serverFrame(command, 0, std::vector<char>(bytes, bytes + out.getPosition())), 0);
    return true;
}

void DevServer::settleAccount() {
    // Without an account the changes are not taken from the tables at all.
    if (!m_account || !m_tables) return;
    for (const auto& [token, delta] : m_tables->takeGoldChanges()) {
        (void)token;  // one dev account: every player of this server is it
        m_account->addGold(delta, delta > 0 ? "won at a table" : "lost at a table");
    }
}

void DevServer::writeTables(const std::vector<GameTables::Output>& out) {
    // The account first: a screen that reads it after these frames finds the gold they show.
    settleAccount();
    // The copy first: a test that sees these frames arrive reads the state that sent them.
    snapshotTables();
    // writeAll may close a connection in the middle of this. closeConnection only marks it and
    // removes nothing from m_connections, so both loops stay valid.
    for (const auto& o : out)
        for (auto& c : m_connections)
            if (c.id == o.connection && c.fd >= 0 && !c.silent) writeAll(c, o.bytes, 0);
}

void DevServer::snapshotTables() {
    if (!m_tables) return;
    std::map<std::string, TableState> states;
    // Generic, because two maps with different room types go through the same copy.
    const auto copy = [&states](const std::string& token, const auto* room) {
        TableState& s = states[token];
        s.open = true;
        s.phase = room->phase();
        s.myChair = room->myChair();
        s.turnChair = room->turnChair();
        s.myCards = room->cards(room->myChair());
        s.lastPlay = room->lastPlay();
        s.lastPlayer = room->lastPlayer();
        s.plays = room->handPlays();
        for (int c = 0; c < kChairs; ++c) s.gold[static_cast<size_t>(c)] = room->gold(c);
    };
    for (const auto& [token, room] : m_tables->rooms()) copy(token, room);
    for (const auto& [token, room] : m_tables->samRooms()) copy(token, room);
    for (const auto& [token, lieng] : m_tables->liengTables()) {
        states[token].open = lieng.open;
        states[token].lieng = lieng;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new map is built without the lock and replaces the old one whole, so a table that is
    // gone disappears from the snapshot too. Other threads read this copy and never the rooms.
    m_tableStates = std::move(states);
}

// An unknown token gives a default TableState.
TableState DevServer::tableState(const std::string& token) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tableStates.find(token);
    return it == m_tableStates.end() ? TableState() : it->second;
}

void DevServer::perform(Connection& c, const Action& a) {
    if (c.fd < 0 || c.closing) return;
    switch (a.kind) {
        case Action::Kind::Drop:
            // What was sent before the drop still reaches the client.
            c.closing = true;
            // With output still queued, flush() closes the connection after the last byte; with
            // none, no flush would come to do it.
            if (c.outBytes == 0) closeConnection(c);
            return;
        case Action::Kind::Silent:
            // Stops answers and table frames only. Later orders still write to this connection.
            c.silent = true;
            return;
        default:
            writeAll(c, actionBytes(a), a.pieces);
            return;
    }
}

void DevServer::writeAll(Connection& c, const std::vector<char>& bytes, size_t pieceSize) {
    if (c.fd < 0 || c.closing || bytes.empty()) return;
    // Checked before anything is queued, so a frame is taken whole or not at all. With a cap of
    // 100 and 80 bytes pending, 20 more fit, while 30 more close the connection.
    if (c.outBytes + bytes.size() > m_capPerConnection) {
        std::fprintf(stderr, "devserver: connection %d: client reads nothing, %zu bytes pending; closed\n",
                     c.id, c.outBytes);
        closeConnection(c);
        return;
    }
    if (m_pendingTotal + bytes.size() > m_capTotal) {
        std::fprintf(stderr, "devserver: connection %d: %zu bytes pending for all clients; closed\n", c.id,
                     m_pendingTotal);
        closeConnection(c);
        return;
    }
    // Ten bytes with a pieceSize of 4 become pieces of 4, 4 and 2, each passed to its own send()
    // in flush(), so the client can meet a frame split at those points.
    const size_t piece = pieceSize > 0 ? pieceSize : bytes.size();
    for (size_t done = 0; done < bytes.size(); done += piece) {
        const size_t n = std::min(piece, bytes.size() - done);
        c.out.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(done),
                           bytes.begin() + static_cast<std::ptrdiff_t>(done + n));
    }
    c.outBytes += bytes.size();
    m_pendingTotal += bytes.size();
    flush(c);
}

void DevServer::flush(Connection& c) {
    while (c.fd >= 0 && !c.out.empty()) {
        const std::vector<char>& front = c.out.front();
        // MSG_NOSIGNAL turns a write to a departed client into an error return; otherwise SIGPIPE
        // would by default end the process.
        ssize_t w = ::send(c.fd, front.data() + c.outOffset, front.size() - c.outOffset, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest when poll says so
        if (w <= 0) {
            closeConnection(c);
            return;
        }
        // After a partial send outOffset marks where the front piece goes on. The two byte counts
        // shrink with it, since the caps and the POLLOUT request depend on them.
        c.outOffset += static_cast<size_t>(w);
        c.outBytes -= static_cast<size_t>(w);
        m_pendingTotal -= static_cast<size_t>(w);
        if (c.outOffset == front.size()) {
            c.out.pop_front();
            c.outOffset = 0;
        }
    }
    // Completes a drop that had waited for its output to leave.
    if (c.fd >= 0 && c.closing && c.out.empty()) closeConnection(c);
}

void DevServer::closeConnection(Connection& c) {
    // Makes a second call harmless; otherwise m_open would be lowered twice for one connection.
    if (c.fd < 0) return;
    ::close(c.fd);
    c.fd = -1;
    c.out.clear();
    // Must come before outBytes is cleared, or the unsent bytes would count against the total cap
    // for good.
    m_pendingTotal -= c.outBytes;
    c.outBytes = 0;
    c.outOffset = 0;
    // Tables, account and snapshot are brought up to date before m_open changes, so a caller woken
    // by the close reads the state after it.
    if (m_tables) {
        m_tables->onClosed(c.id);
        settleAccount();
        snapshotTables();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_open;
    }
    m_changed.notify_all();
}

StalledListener::~StalledListener() {
    for (int fd : m_fillers) ::close(fd);
    if (m_fd >= 0) ::close(m_fd);
}

// Takes a free port with a backlog of 0 and never accepts, so finished connects pile up in the
// queue. False if a socket cannot be had or 16 connects fail to fill it.
bool StalledListener::start() {
    m_fd = listenLoopback(0, 0, m_port);
    if (m_fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(m_port);
    // Fill the accept queue: once a non-blocking connect stays in progress, the queue is full.
    for (int i = 0; i < 16; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        // Kept open until the destructor runs, because these connects are what holds the queue
        // full.
        m_fillers.push_back(fd);
        int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            // Nothing within 200 ms means the connect is stuck. If poll reports the socket sooner,
            // the loop tries another one.
            if (::poll(&p, 1, 200) == 0) return true;  // hanging: the queue is full
        }
    }
    return false;
}

}  // namespace devserver
