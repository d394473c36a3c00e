/*
 * Ties the view to the connection watchdog: a loss the detector reports is logged and passed to
 * SocketEV as a disconnection with code 0, and the view does no clearing up of its own here.
 */
#include "games/table/WatchedGameView.h"

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "engine/base/Log.h"

void WatchedGameView::onEnterTransitionDidFinish() {
    BaseGameView::onEnterTransitionDidFinish();
    DisconnectDetector::getInstance()->setDelegate(this);
}

void WatchedGameView::onExit() {
    DisconnectDetector* detector = DisconnectDetector::getInstance();
    // Another screen may have taken the detector already.
    if (detector->getDelegate() == this) detector->removeDelegate();
    BaseGameView::onExit();
}

void WatchedGameView::onDisconnect() {
    ENG_LOGI("%s: connection has been lost.", m_who);
    SocketEV::getInstance()->onDisconnected(0);
}
