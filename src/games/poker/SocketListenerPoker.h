#pragma once

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class PokerController;

// The per-game listener of a Poker table ("Poker"). Until a join (3005) or a restore (3900)
// opens the table through the frame's gate, every other table command is dropped; afterwards
// each command is read and handed to the table's controller.
class SocketListenerPoker : public TableListener<SocketListenerPoker> {
public:
    static constexpr const char* kGameKey = "Poker";

    // What a join builds: the Poker table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerPoker();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static PokerController* controller();

private:
    void registerCommands();
};
