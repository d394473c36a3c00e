#pragma once

#include <memory>
#include <vector>

namespace eng {

class KeyDispatcher;

// Receives the back key (Escape on Linux). Unregisters itself when destroyed.
class KeyDelegate {
public:
    KeyDelegate() = default;
    KeyDelegate(const KeyDelegate&) = delete;
    KeyDelegate& operator=(const KeyDelegate&) = delete;
    virtual ~KeyDelegate();

    virtual void keyBackClicked() {}

private:
    friend class KeyDispatcher;
    KeyDispatcher* m_keyDispatcher = nullptr;
};

// Sends the back key to every registered delegate in registration order. A delegate added during
// a dispatch first hears the next press; a removed one hears nothing more.
class KeyDispatcher {
public:
    KeyDispatcher() = default;
    KeyDispatcher(const KeyDispatcher&) = delete;
    KeyDispatcher& operator=(const KeyDispatcher&) = delete;
    ~KeyDispatcher();

    void addDelegate(KeyDelegate* delegate);
    void removeDelegate(KeyDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeyDelegate* delegate) const;
    size_t delegateCount() const;

    void dispatchBackClicked();

private:
    struct Entry {
        KeyDelegate* delegate;
        bool removed;
    };
    void compact();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    int m_depth = 0;
};

}  // namespace eng
