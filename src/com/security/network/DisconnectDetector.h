#pragma once

#include "com/security/network/DisconnectDetectorDelegate.h"
#include "engine/base/Ref.h"

// Keep-alive of the game-server connection. While running it ticks every second on the engine
// scheduler; every delivered frame rewinds it. In the last third of the wait time each tick sends
// a ping (command 50); when the whole wait time passes it stops and tells its delegate.
class DisconnectDetector : public eng::Ref {
public:
    static constexpr float kStartWaitTime = 40.0f;
    static constexpr float kTickInterval = 1.0f;
    static constexpr int kPingCommand = 50;

    static DisconnectDetector* getInstance();
    // Stops and frees the instance (tests).
    static void destroyInstance();
    // Called by a delegate that goes away.
    static void forgetDelegate(DisconnectDetectorDelegate* delegate);

    // Not running: wait time = the start wait time (40 s), ticking. Running: nothing.
    void start();
    void stop();
    // Running: the full wait time again.
    void rewind();
    // The delegate's wait time becomes the time left and the full wait time; start/stop unchanged.
    void setDelegate(DisconnectDetectorDelegate* delegate);
    // The timer keeps running; a time-out then only logs.
    void removeDelegate();

    bool isRunning() const { return m_running; }
    float getTimeLeft() const { return m_timeLeft; }
    float getTimeout() const { return m_timeout; }
    DisconnectDetectorDelegate* getDelegate() const { return m_delegate; }
    // The wait time start() sets; tests shorten it.
    void setStartWaitTime(float seconds) { m_startWaitTime = seconds; }

    void tick(float dt);

private:
    DisconnectDetector() = default;
    void onTimeOut();
    void sendPing();

    float m_timeLeft = kStartWaitTime;
    float m_timeout = kStartWaitTime;
    float m_startWaitTime = kStartWaitTime;
    DisconnectDetectorDelegate* m_delegate = nullptr;
    bool m_running = false;
};
