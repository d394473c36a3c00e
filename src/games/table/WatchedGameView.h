#pragma once

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "games/table/BaseGameView.h"

// A table view the connection watchdog reports to while it is on screen: it is the detector's
// delegate from the end of its entering transition until it leaves, and a silent server
// (20 s at a table) drops the connection. `who` starts the log line of a lost connection.
class WatchedGameView : public BaseGameView, public DisconnectDetectorDelegate {
public:
    static constexpr int kWaitTime = 20;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    int getWaitTime() override { return kWaitTime; }
    void onDisconnect() override;

protected:
    explicit WatchedGameView(const char* who) : m_who(who) {}

private:
    const char* m_who;
};
