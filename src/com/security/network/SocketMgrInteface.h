#pragma once

// What a socket calls back once it has shut its descriptor down.
class SocketMgrInteface {
public:
    virtual ~SocketMgrInteface() = default;

    virtual void closeSocket() = 0;
};
