/*
 * Ties registration with the mini-game controller to the object's lifetime, so the controller
 * keeps no pointer to a destroyed delegate.
 */
#include "minigames/IConnectMiniGameServerDelegate.h"

#include "minigames/MiniGameController.h"

IConnectMiniGameServerDelegate::IConnectMiniGameServerDelegate() {
    MiniGameController::getInstance()->addDelegate(this);
}

IConnectMiniGameServerDelegate::~IConnectMiniGameServerDelegate() {
    MiniGameController::getInstance()->removeDelegate(this);
}
