#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class BinhController;

// The per-game listener of a Mau Binh table ("Binh"). Until a join (3005) or a restore (3900)
// opens the table through the frame's gate, every other table command is dropped; afterwards
// each command is read and handed to the table's controller.
class SocketListenerMB : public TableListener<SocketListenerMB> {
public:
    static constexpr const char* kGameKey = "Binh";

    // What a join builds: the Mau Binh table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerMB();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static BinhController* controller();

private:
    void registerCommands();
};
