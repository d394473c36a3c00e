#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Mau Binh table ("Binh").
class SocketListenerMB : public TableListener<SocketListenerMB> {
public:
    static constexpr const char* kGameKey = "Binh";
};
