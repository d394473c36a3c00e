/*
 * Runs one IPv4 TCP connection that another thread can cancel. connectSocket keeps the descriptor
 * in m_connecting while it waits, then moves it to m_connected, which readData and sendData use.
 * closeSocket sets m_closed and shuts the descriptors down, which wakes a waiting poll or recv but
 * keeps their numbers taken. The numbers are released by closeSocketAll, the destructor and, for
 * an earlier connection, the start of connectSocket.
 */
#include "com/security/network/DefaultSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

DefaultSocket::DefaultSocket(SocketMgrInteface* manager, int connectTimeoutMs)
    : m_manager(manager), m_connectTimeoutMs(connectTimeoutMs) {}

DefaultSocket::~DefaultSocket() {
    const int connected = m_connected.exchange(-1);
    const int connecting = m_connecting.exchange(-1);
    if (connected >= 0) ::close(connected);
    // connectSocket briefly stores one descriptor in both fields; the comparison avoids closing it
    // twice.
    if (connecting >= 0 && connecting != connected) ::close(connecting);
}

bool DefaultSocket::fail(int fd, const char* host, int port, const char* why) {
    // The exact word "cancelled" selects the debug log; any other reason is logged as a warning.
    if (std::strcmp(why, "cancelled") == 0)
        ENG_LOGD("DefaultSocket: connect to %s:%d cancelled", eng::logEscape(host).c_str(), port);
    else
        ENG_LOGW("DefaultSocket: connect to %s:%d failed: %s", eng::logEscape(host).c_str(), port, why);
    // Shut down only: a close from another thread may still be aimed at this descriptor.
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    return false;
}

bool DefaultSocket::connectSocket(const char* host, int port) {
    const int previous = m_connected.exchange(-1);
    if (previous >= 0) {
        ENG_LOGD("DefaultSocket: closing the previous descriptor");
        ::close(previous);
    }
    if (m_closed) return fail(-1, host, port, "cancelled");

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = ::getaddrinfo(host, service.c_str(), &hints, &found);
    if (rc != 0 || !found)
        return fail(-1, host, port, (std::string("host lookup: ") + gai_strerror(rc)).c_str());
    // The AF_INET hint makes this a sockaddr_in; the copy outlives the list freed next.
    sockaddr_in addr;
    std::memcpy(&addr, found->ai_addr, sizeof addr);
    ::freeaddrinfo(found);

    // Non-blocking, so connect returns at once with EINPROGRESS and poll can apply the timeout.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(-1, host, port, strerror(errno));
    m_connecting = fd;
    // A close that came before the descriptor was published could not shut it down.
    if (m_closed) return fail(fd, host, port, "cancelled");

    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) return fail(fd, host, port, strerror(errno));
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(m_connectTimeoutMs);
        // A shutdown from `closeSocket` ends this wait at once.
        for (;;) {
            // Recomputed on each pass, so a signal does not extend the total wait: with 5000 ms
            // allowed and an interruption after 2000, the next poll gets about 3000. When poll
            // itself times out, the next pass reports it.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return fail(fd, host, port, "timed out");
            pollfd p{fd, POLLOUT, 0};
            const int n = ::poll(&p, 1, static_cast<int>(left.count()));
            if (n < 0 && errno != EINTR) return fail(fd, host, port, strerror(errno));
            if (m_closed) return fail(fd, host, port, "cancelled");
            if (n > 0) break;
        }
        // A failed connect also ends the poll; SO_ERROR tells it from a successful one.
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err != 0) return fail(fd, host, port, strerror(err));
    }
    // Reads block in recv on the network thread; writes on the main thread block as on any
    // stream socket.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // TCP_NODELAY turns Nagle's algorithm off, so small packets do not wait for earlier ones to be
    // acknowledged.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Set before m_connecting is cleared, so the descriptor is in at least one field throughout.
    m_connected = fd;
    m_connecting = -1;
    // Either a concurrent close saw the descriptor in one of the two fields, or this sees it.
    if (m_closed) return fail(fd, host, port, "cancelled");
    return true;
}

int DefaultSocket::readData(std::vector<char>& buffer, int n) {
    const int fd = m_connected;
    if (fd < 0 || n <= 0) return -1;
    // The buffer grows when too small and is not shrunk, so the returned count, not its size,
    // tells how many bytes are valid.
    if (buffer.size() < static_cast<size_t>(n)) buffer.resize(static_cast<size_t>(n));
    for (;;) {
        const ssize_t got = ::recv(fd, buffer.data(), static_cast<size_t>(n), 0);
        if (got < 0 && errno == EINTR) continue;
        // An error after a close is expected and not logged; a count of 0, the end of the stream,
        // is passed on as it is.
        if (got < 0 && !m_closed) ENG_LOGW("DefaultSocket: read failed: %s", strerror(errno));
        return static_cast<int>(got);
    }
}

int DefaultSocket::sendData(const char* bytes, int n) {
    const int fd = m_connected;
    if (fd < 0 || n < 0) return -1;
    int done = 0;
    // send may take only part: if 600 of 1000 bytes go out, the next pass starts at offset 600
    // with 400 left.
    while (done < n) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error instead of a SIGPIPE,
        // which ends the process by default.
        const ssize_t sent = ::send(fd, bytes + done, static_cast<size_t>(n - done), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            ENG_LOGW("DefaultSocket: write failed: %s", sent < 0 ? strerror(errno) : "nothing written");
            return -1;
        }
        done += static_cast<int>(sent);
    }
    return done;
}

void DefaultSocket::closeSocket() {
    // Raised before the fields are read, so a connect that publishes its descriptor too late for
    // the shutdown below still finds the flag set.
    m_closed = true;
    const int connected = m_connected;
    const int connecting = m_connecting;
    if (connected >= 0) ::shutdown(connected, SHUT_RDWR);
    if (connecting >= 0) ::shutdown(connecting, SHUT_RDWR);
    ENG_LOGD("DefaultSocket: shut down");
    if (m_manager) m_manager->closeSocket();
}

void DefaultSocket::closeSocketAll() {
    // Shuts down and tells the manager first, while the descriptors are still open.
    closeSocket();
    const int connected = m_connected.exchange(-1);
    const int connecting = m_connecting.exchange(-1);
    if (connected >= 0) ::close(connected);
    if (connecting >= 0 && connecting != connected) ::close(connecting);
}
