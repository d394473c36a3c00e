#pragma once

#include <string>

#include "games/table/TableListener.h"

// The per-game listener of a Ba Cay Ngu Hanh table ("BaCayNguHanh").
class SocketListenerBaCayNguHanh : public TableListener<SocketListenerBaCayNguHanh> {
public:
    static constexpr const char* kGameKey = "BaCayNguHanh";
};
