/*
 * Removes a dying observer from every live dispatcher still holding it.
 */
#include "com/security/network/SocketEventListenter.h"

#include "com/security/network/SocketListener.h"

SocketEventListenter::~SocketEventListenter() {
    SocketListener::forgetObserver(this);
}
