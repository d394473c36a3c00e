#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class BCNH_Controller;

// The per-game listener of a Ba Cay Ngu Hanh table ("BaCayNguHanh"). The server seats the
// player with 30000, which opens the table through the frame's gate; every other table command
// before that is dropped, and afterwards each is read and handed to the table's controller.
class SocketListenerBaCayNguHanh : public TableListener<SocketListenerBaCayNguHanh> {
public:
    static constexpr const char* kGameKey = "BaCayNguHanh";

    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerBaCayNguHanh();
    void onReceived(CPacket* packet) override;

    static BCNH_Controller* controller();

private:
    void registerCommands();
};
