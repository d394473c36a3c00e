/*
 * Counts down the silence allowed to the game server. tick() spends the time left, sends pings
 * near the end and finally hands over to the delegate. start() from a stopped state and
 * setDelegate() both overwrite the time left and the full wait, so a delegate's wait time counts
 * only if it is installed after start().
 */
#include "com/security/network/DisconnectDetector.h"

#include "com/security/network/CmdSendPingPong.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {
DisconnectDetector* g_instance = nullptr;
}

DisconnectDetector* DisconnectDetector::getInstance() {
    if (!g_instance) g_instance = new DisconnectDetector();
    return g_instance;
}

void DisconnectDetector::destroyInstance() {
    if (!g_instance) return;
    // Unscheduled first, so the scheduler has no tick left for the object when its reference is
    // given up.
    g_instance->stop();
    g_instance->release();
    g_instance = nullptr;
}

void DisconnectDetector::forgetDelegate(DisconnectDetectorDelegate* delegate) {
    // The comparison keeps a delegate that was already replaced from removing its successor.
    if (g_instance && g_instance->m_delegate == delegate) g_instance->m_delegate = nullptr;
}

void DisconnectDetector::start() {
    if (m_running) return;
    m_timeLeft = m_timeout = m_startWaitTime;
    eng::Director::getInstance()->getScheduler()->schedule(this, schedule_selector(DisconnectDetector::tick),
                                                           kTickInterval);
    m_running = true;
}

void DisconnectDetector::stop() {
    if (!m_running) return;
    eng::Director::getInstance()->getScheduler()->unschedule(schedule_selector(DisconnectDetector::tick),
                                                             this);
    m_running = false;
}

void DisconnectDetector::rewind() {
    if (m_running) m_timeLeft = m_timeout;
}

void DisconnectDetector::setDelegate(DisconnectDetectorDelegate* delegate) {
    if (!delegate) {
        removeDelegate();
        return;
    }
    m_delegate = delegate;
    m_timeLeft = m_timeout = static_cast<float>(delegate->getWaitTime());
}

void DisconnectDetector::removeDelegate() {
    m_delegate = nullptr;
}

void DisconnectDetector::tick(float dt) {
    m_timeLeft -= dt;
    if (m_timeLeft <= 0) {
        // Stopped before the delegate is told, so onDisconnect() may call start() again; while
        // m_running is set, start() returns at once.
        stop();
        onTimeOut();
    } else if (m_timeLeft < m_timeout / 3) {
        // With a 15 s wait and ticks of exactly 1 s, pings leave at 4, 3, 2 and 1 s left.
        sendPing();
    }
}

void DisconnectDetector::onTimeOut() {
    if (m_delegate) m_delegate->onDisconnect();
    ENG_LOGI("DisconnectDetector: no frame for %.0f s: Disconnected", static_cast<double>(m_timeout));
}

void DisconnectDetector::sendPing() {
    CmdSendPingPong ping(" ");
    ping.putData();
    ping.pack();
    SocketEV::getInstance()->send(&ping);
}
