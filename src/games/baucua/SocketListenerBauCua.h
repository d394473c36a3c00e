#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Bau Cua table ("BauCua").
class SocketListenerBauCua : public TableListener<SocketListenerBauCua> {
public:
    static constexpr const char* kGameKey = "BauCua";
};
