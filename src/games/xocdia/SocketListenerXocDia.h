#pragma once

#include "games/table/TableGate.h"
#include "games/table/TableListener.h"

class XocDiaController;

// The per-game listener of a seated xoc dia table ("XocDia"). 3005 and 3900 open the table
// through the frame's gate; every other table command before that is dropped.
class SocketListenerXocDia : public TableListener<SocketListenerXocDia> {
public:
    static constexpr const char* kGameKey = "XocDia";
    static constexpr int kViewTag = 11;

    // What a join builds and how its view hands over the controller: the table screen unless a
    // test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static TableGate::ControllerOf controllerOf;
    static void resetSceneFactory();

    SocketListenerXocDia();
    void onReceived(CPacket* packet) override;

    static XocDiaController* controller();

private:
    void registerCommands();
    static bool openTable(bool stopCover);
};
