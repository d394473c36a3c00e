#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A raw TCP client on 127.0.0.1 for tests that misbehave on purpose. Every wait is bounded.
class LoopbackClient {
public:
    LoopbackClient() = default;
    explicit LoopbackClient(uint16_t port) { connect(port); }
    ~LoopbackClient() { close(); }
    LoopbackClient(LoopbackClient&& o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
    LoopbackClient& operator=(LoopbackClient&& o) noexcept {
        if (this != &o) {
            close();
            m_fd = o.m_fd;
            o.m_fd = -1;
        }
        return *this;
    }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connect(uint16_t port) {
        close();
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0) return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close();
            return false;
        }
        return true;
    }
    // A receive buffer as small as the system allows, so unread answers fill it soon.
    void shrinkReceiveBuffer() {
        int size = 4096;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    bool send(const std::string& bytes) { return send(std::vector<char>(bytes.begin(), bytes.end())); }
    bool send(const std::vector<char>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Reads until `count` bytes have come (true), or the peer closed or `limit` passed (false).
    bool read(size_t count, std::vector<char>& out, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (out.size() < count) {
            if (!waitReadable(end)) return false;
            char buf[65536];
            ssize_t n = ::recv(m_fd, buf, std::min(sizeof buf, count - out.size()), 0);
            if (n <= 0) return false;
            out.insert(out.end(), buf, buf + n);
        }
        return true;
    }

    // Reads until `needle` shows in what came; false when the peer closed or `limit` passed.
    bool readUntil(const std::string& needle, std::string& out, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (out.find(needle) == std::string::npos) {
            if (!waitReadable(end)) return false;
            char buf[65536];
            ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            out.append(buf, static_cast<size_t>(n));
        }
        return true;
    }

    // True once the peer has closed (what it still sent is read and dropped) within `limit`.
    bool closedByPeer(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (!waitReadable(end)) return false;
            char buf[65536];
            ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return true;
        }
    }

    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // Raises the soft limit of open descriptors to what `needed` asks (within the hard limit).
    static bool allowDescriptors(rlim_t needed) {
        rlimit rl{};
        if (::getrlimit(RLIMIT_NOFILE, &rl) != 0) return false;
        if (rl.rlim_cur >= needed) return true;
        if (rl.rlim_max < needed) return false;
        rl.rlim_cur = needed;
        return ::setrlimit(RLIMIT_NOFILE, &rl) == 0;
    }

private:
    bool waitReadable(std::chrono::steady_clock::time_point end) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(left.count())) > 0;
    }

    int m_fd = -1;
};
