#pragma once

#include <vector>

// One stream connection to a game server, as the socket manager drives it: the network thread
// connects and reads; the main thread writes; either may close it. `closeSocket` may be called
// from another thread while a connect or a read waits, and makes that wait return at once.
class CommonSocket {
public:
    virtual ~CommonSocket() = default;

    // Connects to host:port; true on success. False at once when closed before or meanwhile.
    virtual bool connectSocket(const char* host, int port) = 0;
    // Waits for up to n bytes into buffer (resized to n); the count read, 0 or less at the end
    // of the stream, on an error or once closed.
    virtual int readData(std::vector<char>& buffer, int n) = 0;
    // Writes all n bytes; n, or a negative count on an error.
    virtual int sendData(const char* bytes, int n) = 0;
    // Shuts the connection down for reading and writing and tells the manager.
    virtual void closeSocket() = 0;
    // Shuts down and releases the descriptors; only when no other thread uses the socket.
    virtual void closeSocketAll() = 0;
};
