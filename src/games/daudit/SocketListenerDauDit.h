#pragma once

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class DauDitController;

// The per-game listener of a DauDit table ("DauDit"). Until a join (3005) or a restore (3900)
// opens the table every other command is dropped; afterwards each command is read and handed to
// the table's controller.
class SocketListenerDauDit : public TableListener<SocketListenerDauDit> {
public:
    static constexpr const char* kGameKey = "DauDit";

    // What a join builds: the DauDit table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerDauDit();
    void onReceived(CPacket* packet) override;

    // Set for good by the first join (3005) or restore (3900).
    bool isInRoom() const { return m_inRoom; }

    // The open table's controller, or null.
    static DauDitController* controller();

private:
    void registerCommands();

    bool m_inRoom = false;
};
