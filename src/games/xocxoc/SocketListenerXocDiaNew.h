#pragma once

#include "games/table/TableListener.h"

// The per-game listener of a house-banked xoc dia table ("XocXoc").
class SocketListenerXocDiaNew : public TableListener<SocketListenerXocDiaNew> {
public:
    static constexpr const char* kGameKey = "XocXoc";

    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
};
