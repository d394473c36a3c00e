#pragma once

#include <functional>

class CPacket;

// The table screens' way to the one game-server connection. A test installs a recorder in its
// place and sees every packet the screens send.
class SocketSend {
public:
    using Recorder = std::function<void(const CPacket&)>;

    static void send(CPacket& packet);
    // Null sends over the connection again.
    static void setRecorder(Recorder recorder);
};
