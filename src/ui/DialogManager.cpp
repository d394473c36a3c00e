/*
 * Keeps a process-wide list of dialogs, which add themselves on entering the scene and drop out on
 * destruction.
 */
#include "ui/DialogManager.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "ui/DialogUtil.h"

DialogManager* DialogManager::getIns() {
    // Kept for the life of the process.
    static DialogManager* instance = new DialogManager();
    return instance;
}

void DialogManager::registerDelegate(DialogUtil* dialog) {
    if (!dialog) return;
    if (std::find(m_dialogs.begin(), m_dialogs.end(), dialog) == m_dialogs.end()) m_dialogs.push_back(dialog);
}

void DialogManager::unregisterDelegate(DialogUtil* dialog) {
    auto it = std::find(m_dialogs.begin(), m_dialogs.end(), dialog);
    if (it != m_dialogs.end()) m_dialogs.erase(it);
}

void DialogManager::clearAllDialog() {
    // Works on a retained copy, because closing can free a dialog, and its destructor calls
    // unregisterDelegate, which would change the list during the loop.
    std::vector<eng::RefPtr<DialogUtil>> dialogs(m_dialogs.begin(), m_dialogs.end());
    m_dialogs.clear();
    for (const eng::RefPtr<DialogUtil>& dialog : dialogs) dialog->close();
}
