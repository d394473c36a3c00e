#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a DauDit table ("DauDit").
class SocketListenerDauDit : public TableListener<SocketListenerDauDit> {
public:
    static constexpr const char* kGameKey = "DauDit";
};
