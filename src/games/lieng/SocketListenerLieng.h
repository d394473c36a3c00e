#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Lieng table ("Lieng").
class SocketListenerLieng : public TableListener<SocketListenerLieng> {
public:
    static constexpr const char* kGameKey = "Lieng";
};
