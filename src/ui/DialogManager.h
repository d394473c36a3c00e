#pragma once

#include <vector>

class DialogUtil;

// The dialogs that are in the scene, in order of entering.
class DialogManager {
public:
    static DialogManager* getIns();

    // Appends unless already listed.
    void registerDelegate(DialogUtil* dialog);
    // Removes the first equal entry, keeping the order of the rest.
    void unregisterDelegate(DialogUtil* dialog);
    // Closes every listed dialog in list order, then empties the list.
    void clearAllDialog();

    const std::vector<DialogUtil*>& getDialogs() const { return m_dialogs; }

private:
    DialogManager() = default;
    std::vector<DialogUtil*> m_dialogs;  // not retained: a dialog unregisters when it is freed
};
