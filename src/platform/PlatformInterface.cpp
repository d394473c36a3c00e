#include "platform/PlatformInterface.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/PlatformDelegate.h"

PlatformInterface* PlatformInterface::getIns() {
    // Lives for the whole process.
    static PlatformInterface* instance = new PlatformInterface();
    return instance;
}

void PlatformInterface::registerDelegate(PlatformDelegate* delegate) {
    if (!delegate) return;
    m_delegates.push_back(delegate);
    ENG_LOGD("PlatformInterface: delegate registered: id %d", delegate->getCallbackId());
}

void PlatformInterface::unregisterDelegate(PlatformDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    m_delegates.erase(it);
    ENG_LOGD("PlatformInterface: delegate unregistered");
}

void PlatformInterface::CallFunctionName(int id, const std::string& text) {
    ENG_LOGD("PlatformInterface: answer for id %d: %zu bytes", id, text.size());
    if (id == 0) return;
    // A delegate may unregister (or register another) while it is called: walk a copy and call
    // only those still registered.
    const std::vector<PlatformDelegate*> snapshot = m_delegates;
    for (PlatformDelegate* d : snapshot) {
        if (std::find(m_delegates.begin(), m_delegates.end(), d) == m_delegates.end()) continue;
        if (d->getCallbackId() == id) d->platformCallBack(text);
    }
}
