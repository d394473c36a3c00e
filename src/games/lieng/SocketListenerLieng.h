#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class LiengController;

// The per-game listener of a Lieng table ("Lieng"). Until a join (3005) or a restore (3900)
// opens the table through the frame's gate, every other table command is dropped; afterwards
// each command is read and handed to the table's controller.
class SocketListenerLieng : public TableListener<SocketListenerLieng> {
public:
    static constexpr const char* kGameKey = "Lieng";

    // What a join builds: the Lieng table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerLieng();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static LiengController* controller();

private:
    void registerCommands();
};
