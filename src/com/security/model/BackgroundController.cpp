/*
 * Keeps a list of delegates and calls each registered one on pause and resume, both through
 * fanOut(), which tolerates changes to the list during the walk.
 */
#include "com/security/model/BackgroundController.h"

#include <algorithm>

BackgroundController* BackgroundController::getIns() {
    static BackgroundController* instance = new BackgroundController();
    return instance;
}

void BackgroundController::registerItem(BackgroundControllerDelegate* delegate) {
    if (delegate) m_items.push_back(delegate);
}

void BackgroundController::unRegisterItem(BackgroundControllerDelegate* delegate) {
    auto it = std::find(m_items.begin(), m_items.end(), delegate);
    if (it != m_items.end()) m_items.erase(it);
}

template <class Call>
void BackgroundController::fanOut(Call call) {
    // A delegate may unregister itself or another while it is called: walk a copy, skipping
    // entries no longer registered.
    const std::vector<BackgroundControllerDelegate*> snapshot = m_items;
    // With A, B and C registered, if A's callback unregisters B, B is skipped and C is still
    // called. The search compares pointers only, so a removed delegate is not touched. One added
    // meanwhile waits for the next event.
    for (BackgroundControllerDelegate* d : snapshot)
        if (std::find(m_items.begin(), m_items.end(), d) != m_items.end()) call(d);
}

void BackgroundController::onGamePause() {
    fanOut([](BackgroundControllerDelegate* d) { d->onGamePause(); });
}

void BackgroundController::onGameResume() {
    fanOut([](BackgroundControllerDelegate* d) { d->onGameResume(); });
}
