/*
 * Routes callers to the installed port or a static silent one, so get() never returns null.
 */
#include "com/security/model/ScreenPort.h"

#include "com/security/network/CmdReceiveNotifiText.h"

namespace {
ScreenPort g_silent;
ScreenPort* g_installed = nullptr;
}  // namespace

ScreenPort* ScreenPort::get() {
    return g_installed ? g_installed : &g_silent;
}

void ScreenPort::install(ScreenPort* port) {
    g_installed = port;
}

// Defined here because destroying the vector needs the complete st_NotifyMessage2, which the
// header only declares.
void ScreenPort::addNotices(std::vector<st_NotifyMessage2> notices) {
    (void)notices;
}
