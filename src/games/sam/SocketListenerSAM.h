#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/tlmn/TurnTableListener.h"

class SAMController;

// The per-game listener of a Sam table ("Samloc"). Until a join (3005) or a restore (3900) opens
// the table through the frame's gate, every other table command is dropped; afterwards each
// command is read and handed to the table's controller.
class SocketListenerSAM : public TurnTableListener<SocketListenerSAM> {
public:
    static constexpr const char* kGameKey = "Samloc";

    // What a join builds: the Sam table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerSAM();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static SAMController* controller();

private:
    void registerCommands();
};
