#pragma once

#include <atomic>

#include "com/security/network/CommonSocket.h"
#include "com/security/network/SocketMgrInteface.h"

// CommonSocket over a POSIX IPv4 stream socket. The descriptors are closed only by
// `closeSocketAll` and the destructor, so a shutdown from another thread never reaches a reused
// descriptor number.
class DefaultSocket : public CommonSocket {
public:
    explicit DefaultSocket(SocketMgrInteface* manager, int connectTimeoutMs = 8000);
    ~DefaultSocket() override;
    DefaultSocket(const DefaultSocket&) = delete;
    DefaultSocket& operator=(const DefaultSocket&) = delete;

    bool connectSocket(const char* host, int port) override;
    int readData(std::vector<char>& buffer, int n) override;
    int sendData(const char* bytes, int n) override;
    void closeSocket() override;
    void closeSocketAll() override;

private:
    bool fail(int fd, const char* host, int port, const char* why);

    std::atomic<int> m_connected{-1};   // the descriptor reads and writes use
    std::atomic<int> m_connecting{-1};  // the descriptor being set up
    std::atomic<bool> m_closed{false};
    SocketMgrInteface* m_manager;
    const int m_connectTimeoutMs;
};
