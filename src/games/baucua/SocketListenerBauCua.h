#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class BC_Controller;

// The per-game listener of a Bau Cua table ("BauCua"). The server seats the player with 30000,
// which opens the table through the frame's gate; every other table command before that is
// dropped, and afterwards each is read and handed to the table's controller.
class SocketListenerBauCua : public TableListener<SocketListenerBauCua> {
public:
    static constexpr const char* kGameKey = "BauCua";

    // What a join builds: the Bau Cua scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerBauCua();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static BC_Controller* controller();

private:
    void registerCommands();
};
