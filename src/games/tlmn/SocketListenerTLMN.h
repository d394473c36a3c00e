#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Tien Len table ("TienLenDL", "TienLenTT").
class SocketListenerTLMN : public TableListener<SocketListenerTLMN> {
public:
    static constexpr const char* kGameKey = "TienLenDL";
    // Both variants share the listener; the socket's key says which one was open.
    static std::string tableGameKey(const std::string& socketGameKey) {
        return socketGameKey == "TienLenTT" ? "TienLenTT" : "TienLenDL";
    }
};
