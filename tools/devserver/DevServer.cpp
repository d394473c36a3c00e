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
#include <cstring>

#include "com/security/network/MessageBuffer.h"

namespace devserver {
namespace {

// The lobby chat: the client's line comes back under the dev player's name.
constexpr int16_t kLobbyChat = 8400;
constexpr const char* kChatName = "DevPlayer";
constexpr int32_t kChatUserId = 1001;

int listenLoopback(uint16_t port, int backlog, uint16_t& bound) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int one = 1;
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

int16_t shortAt(const std::vector<char>& b, size_t i) {
    return static_cast<int16_t>((static_cast<unsigned char>(b[i]) << 8) |
                                static_cast<unsigned char>(b[i + 1]));
}

}  // namespace

DevServer::DevServer(Scenario scenario) : m_scenario(std::move(scenario)) {}

DevServer::~DevServer() {
    stop();
}

void DevServer::openTables(TableOptions options) {
    if (!m_thread.joinable()) m_tables = std::make_unique<GameTables>(std::move(options));
}

void DevServer::advanceTables(double seconds) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_advance += seconds;
    }
    wake();
}

bool DevServer::start(uint16_t port) {
    if (m_thread.joinable()) return true;
    m_listenFd = listenLoopback(port, 16, m_port);
    if (m_listenFd < 0) return false;
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_stop = false;
    m_lastTick = std::chrono::steady_clock::now();
    m_thread = std::thread([this] { loop(); });
    return true;
}

void DevServer::stop() {
    if (!m_thread.joinable()) return;
    m_stop = true;
    wake();
    m_thread.join();
    for (auto& c : m_connections) closeConnection(c);
    m_connections.clear();
    ::close(m_listenFd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listenFd = m_wake[0] = m_wake[1] = -1;
}

void DevServer::wake() {
    char b = 1;
    if (m_wake[1] >= 0) (void)!::write(m_wake[1], &b, 1);
}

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

std::vector<ClientFrame> DevServer::received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

size_t DevServer::countReceived(int16_t command) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<size_t>(std::count_if(m_received.begin(), m_received.end(),
                                             [&](const ClientFrame& f) { return f.command == command; }));
}

int DevServer::connectionsAccepted() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

int DevServer::openConnections() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

bool DevServer::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, done);
}

bool DevServer::waitForCommand(int16_t command, size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(
        [&] {
            return static_cast<size_t>(
                       std::count_if(m_received.begin(), m_received.end(),
                                     [&](const ClientFrame& f) { return f.command == command; })) >= count;
        },
        timeout);
}

bool DevServer::waitForConnections(int accepted, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return m_accepted >= accepted; }, timeout);
}

bool DevServer::waitForNoConnection(std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return m_open == 0; }, timeout);
}

void DevServer::loop() {
    while (!m_stop) {
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        for (auto& c : m_connections) fds.push_back({c.fd, POLLIN, 0});
        // Tables on the server's own clock are ticked ten times a second.
        const int timeout = m_tables && m_tables->realTime() ? 100 : -1;
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        if (fds[0].revents) {
            char buf[64];
            while (::read(m_wake[0], buf, sizeof buf) > 0) {
            }
        }
        if (m_stop) break;
        if (fds[1].revents & POLLIN) accept();
        // Connections present when poll was set up come first in m_connections.
        for (size_t i = 0; i + 2 < fds.size() && i < m_connections.size(); ++i) {
            if (fds[i + 2].revents && !readFrom(m_connections[i])) closeConnection(m_connections[i]);
        }
        std::deque<Order> orders;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            orders.swap(m_orders);
        }
        if (m_tables) {
            double seconds = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                std::swap(seconds, m_advance);
            }
            const auto now = std::chrono::steady_clock::now();
            if (m_tables->realTime()) seconds += std::chrono::duration<double>(now - m_lastTick).count();
            m_lastTick = now;
            if (seconds > 0) writeTables(m_tables->tick(seconds));
        }
        for (auto& o : orders) {
            Connection* newest = nullptr;
            for (auto& c : m_connections)
                if (c.fd >= 0) newest = &c;
            if (!newest) continue;
            if (o.isRaw)
                writeAll(*newest, o.raw, o.action.pieces);
            else
                perform(*newest, o.action);
        }
        m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                           [](const Connection& c) { return c.fd < 0; }),
                            m_connections.end());
    }
}

void DevServer::accept() {
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    Connection c;
    c.fd = fd;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        c.id = ++m_accepted;
        ++m_open;
    }
    m_changed.notify_all();
    m_connections.push_back(std::move(c));
    Connection& added = m_connections.back();
    for (const auto& r : m_scenario.rules)
        if (r.trigger == Rule::Trigger::Connect)
            for (const auto& a : r.actions) perform(added, a);
}

bool DevServer::readFrom(Connection& c) {
    if (c.fd < 0) return true;
    char buf[8192];
    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    c.in.insert(c.in.end(), buf, buf + n);
    // Client frames: flags, 2- or 4-byte length, then controller, command, payload.
    for (;;) {
        if (c.in.size() < 3) break;
        const bool longLength = (static_cast<unsigned char>(c.in[0]) & 0x08) != 0;
        const size_t header = longLength ? 5 : 3;
        if (c.in.size() < header) break;
        int64_t body =
            longLength
                ? static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(c.in[1])) << 24) |
                                       (static_cast<uint32_t>(static_cast<unsigned char>(c.in[2])) << 16) |
                                       (static_cast<uint32_t>(static_cast<unsigned char>(c.in[3])) << 8) |
                                       static_cast<unsigned char>(c.in[4]))
                : shortAt(c.in, 1);
        if (body < 3) return false;  // not a client frame: hang up as a server would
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
        if (c.fd < 0) return true;
    }
    return true;
}

void DevServer::onFrame(Connection& c, ClientFrame frame) {
    Rule::Login login = Rule::Login::Any;
    std::string token;
    if (frame.command == 1) {
        MessageBuffer b(frame.payload.data(), static_cast<int>(frame.payload.size()));
        token = b.getString();
        login = !b.failed() && m_scenario.acceptsToken(token) ? Rule::Login::Ok : Rule::Login::Bad;
    }
    const int16_t command = frame.command;
    const int id = c.id;
    std::vector<char> payload = m_tables ? frame.payload : std::vector<char>();
    std::string chatLine;
    bool chat = false;
    if (command == kLobbyChat) {
        MessageBuffer b(frame.payload.data(), static_cast<int>(frame.payload.size()));
        chatLine = b.getString();
        chat = !b.failed();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(std::move(frame));
    }
    m_changed.notify_all();
    if (c.silent) return;
    for (const auto& r : m_scenario.rules) {
        if (r.trigger != Rule::Trigger::Command || r.command != command) continue;
        if (r.login != Rule::Login::Any && r.login != login) continue;
        for (const auto& a : r.actions) {
            if (c.fd < 0 || c.silent) return;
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
    if (command == 1)
        writeTables(login == Rule::Login::Ok ? m_tables->onLogin(id, token)
                                             : std::vector<GameTables::Output>());
    else
        writeTables(m_tables->onFrame(id, command, payload));
}

void DevServer::writeTables(const std::vector<GameTables::Output>& out) {
    // The copy first: a test that sees these frames arrive reads the state that sent them.
    snapshotTables();
    for (const auto& o : out)
        for (auto& c : m_connections)
            if (c.id == o.connection && c.fd >= 0 && !c.silent) writeAll(c, o.bytes, 0);
}

void DevServer::snapshotTables() {
    if (!m_tables) return;
    std::map<std::string, TableState> states;
    for (const auto& [token, room] : m_tables->rooms()) {
        TableState& s = states[token];
        s.open = true;
        s.phase = room->phase();
        s.myChair = room->myChair();
        s.turnChair = room->turnChair();
        s.myCards = room->cards(room->myChair());
        s.lastPlay = room->lastPlay();
        for (int c = 0; c < kChairs; ++c) s.gold[static_cast<size_t>(c)] = room->gold(c);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tableStates = std::move(states);
}

TableState DevServer::tableState(const std::string& token) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tableStates.find(token);
    return it == m_tableStates.end() ? TableState() : it->second;
}

void DevServer::perform(Connection& c, const Action& a) {
    if (c.fd < 0) return;
    switch (a.kind) {
        case Action::Kind::Drop:
            closeConnection(c);
            return;
        case Action::Kind::Silent:
            c.silent = true;
            return;
        default:
            writeAll(c, actionBytes(a), a.pieces);
            return;
    }
}

void DevServer::writeAll(Connection& c, const std::vector<char>& bytes, size_t pieceSize) {
    size_t done = 0;
    while (c.fd >= 0 && done < bytes.size()) {
        size_t n = bytes.size() - done;
        if (pieceSize > 0) n = std::min(n, pieceSize);
        ssize_t w = ::send(c.fd, bytes.data() + done, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            closeConnection(c);
            return;
        }
        done += static_cast<size_t>(w);
    }
}

void DevServer::closeConnection(Connection& c) {
    if (c.fd < 0) return;
    ::close(c.fd);
    c.fd = -1;
    if (m_tables) {
        m_tables->onClosed(c.id);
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
        m_fillers.push_back(fd);
        int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 200) == 0) return true;  // hanging: the queue is full
        }
    }
    return false;
}

}  // namespace devserver
