/*
 * Unhooks a delegate being destroyed, so a later time-out cannot call it.
 */
#include "com/security/network/DisconnectDetectorDelegate.h"

#include "com/security/network/DisconnectDetector.h"

DisconnectDetectorDelegate::~DisconnectDetectorDelegate() {
    DisconnectDetector::forgetDelegate(this);
}
