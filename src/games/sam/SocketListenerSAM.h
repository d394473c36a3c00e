#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Sam table ("Samloc").
class SocketListenerSAM : public TableListener<SocketListenerSAM> {
public:
    static constexpr const char* kGameKey = "Samloc";
};
