#pragma once

// The current screen, told when the game server has been silent for its whole wait time.
// A delegate that goes away while installed is removed from the detector by this base.
class DisconnectDetectorDelegate {
public:
    virtual ~DisconnectDetectorDelegate();

    // Seconds of silence allowed: 15 in the lobby and the mini-games, 20 at a table.
    virtual int getWaitTime() = 0;
    virtual void onDisconnect() = 0;
};
