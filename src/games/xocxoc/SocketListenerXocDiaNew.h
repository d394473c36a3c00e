#pragma once

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class XD_Controller;

// The per-game listener of a house-banked xoc dia table ("XocXoc"). Like Bau Cua's: 30000 opens
// the table through the frame's gate, and afterwards each table command is read and handed to
// the controller.
class SocketListenerXocDiaNew : public TableListener<SocketListenerXocDiaNew> {
public:
    static constexpr const char* kGameKey = "XocXoc";

    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerXocDiaNew();
    void onFinishConnect(bool connected) override;
    void onDisconnected(int code) override;
    void onReceived(CPacket* packet) override;

    static XD_Controller* controller();

private:
    void registerCommands();
};
