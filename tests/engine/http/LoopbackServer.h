/*
 * Answers HTTP requests over a real loopback socket from one background thread. For each
 * connection that thread reads one request, records it, asks the handler for the answer, sends it
 * and closes the connection. Recorded requests are shared with the test's thread under a mutex,
 * and a condition variable wakes whoever waits for them. Waits are short polls that look at the
 * stop flag, so the destructor can join even while an answer is held back.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Minimal HTTP/1.1 server on 127.0.0.1 with an ephemeral port, one connection at a time.
// A handler returns the raw answer for a request; an empty answer means "never answer"
// (the connection is held until the client gives up or the server stops).
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string body;
    };
    using Handler = std::function<std::string(const Request&)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
        m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(m_listen, 8) != 0)
            abort();
        // Binding to port 0 made the kernel pick a free port; this reads back which one.
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started in the body, not in the initialiser list, because run uses members declared
        // after m_thread, such as the mutex and the list of requests.
        m_thread = std::thread([this] { run(); });
    }
    ~LoopbackServer() {
        // The flag has to be set before the join, or the thread would never end. The socket is
        // closed last because the thread polls it until then.
        m_stop = true;
        m_thread.join();
        close(m_listen);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return m_port; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // adding.
    std::vector<Request> received() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    // Blocks until `count` requests have arrived, at most `timeoutMs`.
    bool waitForRequests(size_t count, int timeoutMs) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested under the lock before waiting too, so requests that arrived
        // earlier count and a spurious wake-up does no harm.
        return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_received.size() >= count; });
    }

    // Each extra header has to end in its own CRLF, since the blank line that closes the headers
    // follows directly. Connection: close tells the client that the socket serves one request.
    static std::string answer(int status, const std::string& body, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

    // A port on which nothing listens (bound, then closed).
    static uint16_t closedPort() {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address has port 0, so the kernel assigns a free one. The socket never
        // listens.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        return ntohs(addr.sin_port);
    }

private:
    // Waits for fd to become readable, giving up when the server stops.
    bool waitReadable(int fd) {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            // Wakes at least every 50 ms to look at m_stop. A hang-up or socket error also counts
            // as ready, and the accept or recv that follows reports it.
            if (poll(&p, 1, 50) > 0) return true;
        }
        return false;
    }

    void run() {
        while (waitReadable(m_listen)) {
            int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            serve(fd);
            close(fd);
        }
    }

    void serve(int fd) {
        std::string in;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        size_t contentLength = 0;
        // Reads until the headers and the whole body are in. With the blank line found at 100 and
        // a length of 11, that is 100 + 4 + 11 = 115 bytes. While headerEnd is npos the first test
        // settles it, so the sum is not formed from npos.
        while (headerEnd == std::string::npos || in.size() < headerEnd + 4 + contentLength) {
            if (!waitReadable(fd)) return;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
                const size_t cl = in.find("Content-Length: ");
                // The position check keeps the same words inside a body from being read as a
                // header. The number starts 16 characters on, the length of "Content-Length: ".
                // Without the header the body counts as empty.
                if (cl != std::string::npos && cl < headerEnd)
                    contentLength = std::strtoul(in.c_str() + cl + 16, nullptr, 10);
            }
        }
        Request req;
        // In "GET /ok?x=1 HTTP/1.1" the spaces are at 3 and 11, so the target is the 7 characters
        // from index 4.
        const size_t sp1 = in.find(' ');
        const size_t sp2 = in.find(' ', sp1 + 1);
        req.method = in.substr(0, sp1);
        req.target = in.substr(sp1 + 1, sp2 - sp1 - 1);
        req.body = in.substr(headerEnd + 4, contentLength);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the handler is asked, so waitForRequests also sees requests that
            // never get an answer.
            m_received.push_back(req);
        }
        m_arrived.notify_all();
        const std::string out = m_handler(req);
        if (out.empty()) {
            // Hold the connection until the client hangs up.
            while (waitReadable(fd) && recv(fd, buf, sizeof buf, 0) > 0) {
            }
            return;
        }
        size_t sent = 0;
        while (sent < out.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the process. send may take only part of the data, hence the loop.
            ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler m_handler;
    int m_listen = -1;
    uint16_t m_port = 0;
    // Atomic because the destructor writes it on one thread while the server's thread reads it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Guards m_received; mutable so that the const received can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Request> m_received;
};
