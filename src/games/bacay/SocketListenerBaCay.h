#pragma once

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class BaCayController;

// The per-game listener of a Ba Cay table ("BaCay"). Until a join (3005) or a restore (3900)
// opens the table every other command is dropped; afterwards each command is read and handed to
// the table's controller.
class SocketListenerBaCay : public TableListener<SocketListenerBaCay> {
public:
    static constexpr const char* kGameKey = "BaCay";

    // What a join builds: the Ba Cay table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerBaCay();
    void onReceived(CPacket* packet) override;

    // Set by the join (3005) or the table restore (3900); before it table commands are dropped.
    bool isInRoom() const { return m_inRoom; }
    // A banker command (3300 to 3399) was dropped before joining.
    bool hadEarlyGameCommand() const { return m_earlyGameCommand; }

    // The open table's controller, or null.
    static BaCayController* controller();

private:
    void registerCommands();

    bool m_inRoom = false;
    bool m_earlyGameCommand = false;
};
