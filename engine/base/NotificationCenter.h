#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// Synchronous named notifications, main thread only. Observers are not retained; one that is
// freed without removing itself is skipped and dropped. An observer added during a post
// misses that post; one removed during a post is not called after its removal.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    // `obj` non-null: only posts carrying that object reach the observer. A second add of the
    // same target and name is ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* obj = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Ref* target);
    // Calls selector(obj) on each matching observer, in the order they were added.
    void postNotification(const std::string& name, Ref* obj = nullptr);
    bool hasObserver(Ref* target, const std::string& name) const;

private:
    struct Observer {
        Ref* target = nullptr;
        WeakRef<Ref> alive;
        SEL_CallFuncO selector = nullptr;
        std::string name;
        Ref* object = nullptr;
        bool removed = false;
    };
    void eraseRemoved();
    void pruneFreed();

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace eng
