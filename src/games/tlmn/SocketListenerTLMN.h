#pragma once

#include <string>

#include "games/table/TableGate.h"
#include "games/tlmn/TurnTableListener.h"

class TLMNController;

// The per-game listener of a Tien Len table ("TienLenDL", "TienLenTT"). Until a join (3005) or
// a restore (3900) opens the table through the frame's gate, every other table command is
// dropped; afterwards each command is read and handed to the table's controller.
class SocketListenerTLMN : public TurnTableListener<SocketListenerTLMN> {
public:
    static constexpr const char* kGameKey = "TienLenDL";
    // Both variants share the listener; the socket's key says which one was open.
    static std::string tableGameKey(const std::string& socketGameKey) {
        return socketGameKey == "TienLenTT" ? "TienLenTT" : "TienLenDL";
    }

    // What a join builds: the Tien Len table scene unless a test puts another in its place.
    static TableGate::SceneFactory sceneFactory;
    static void resetSceneFactory();

    SocketListenerTLMN();
    void onReceived(CPacket* packet) override;

    // The open table's controller, or null.
    static TLMNController* controller();

private:
    void registerCommands();
};
