#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Poker table ("Poker").
class SocketListenerPoker : public TableListener<SocketListenerPoker> {
public:
    static constexpr const char* kGameKey = "Poker";
};
