#pragma once

#include <vector>

// A screen that wants the application's pause and resume.
class BackgroundControllerDelegate {
public:
    virtual void onGameResume() = 0;
    virtual void onGamePause() = 0;

protected:
    ~BackgroundControllerDelegate() = default;
};

// Passes the application's background/foreground on to the registered screens, first
// registered first. Main thread only.
class BackgroundController {
public:
    static BackgroundController* getIns();

    // Appends (no duplicate check); not owned: a delegate unregisters before it goes.
    void registerItem(BackgroundControllerDelegate* delegate);
    // Removes the first occurrence; a delegate not in the list is ignored.
    void unRegisterItem(BackgroundControllerDelegate* delegate);

    void onGamePause();
    void onGameResume();

private:
    BackgroundController() = default;

    template <class Call>
    void fanOut(Call call);

    std::vector<BackgroundControllerDelegate*> m_items;
};
