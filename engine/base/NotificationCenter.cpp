/*
 * Keeps one flat list of observers and posts to it by name, synchronously. A post walks a copy of
 * the list whose shared entries outlive erasure, so callbacks may add or remove observers; the
 * removed flag is how a removal reaches the copies still being walked. Freed observers are
 * recognised through their weak handle and swept out by addObserver() or at the end of a post.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace eng {
namespace {
std::unique_ptr<NotificationCenter> g_instance;
}  // namespace

NotificationCenter* NotificationCenter::getInstance() {
    // Created on first use, and again after destroyInstance().
    if (!g_instance) g_instance.reset(new NotificationCenter());
    return g_instance.get();
}

void NotificationCenter::destroyInstance() {
    g_instance.reset();
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* obj) {
    if (target == nullptr || selector == nullptr) return;
    // A freed observer's address may come back as a new object: drop the stale entries first.
    pruneFreed();
    if (hasObserver(target, name)) return;
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->alive.reset(target);
    o->selector = selector;
    o->name = name;
    // Not retained; postNotification() only compares its address.
    o->object = obj;
    m_observers.push_back(std::move(o));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto& o : m_observers) {
        if (o->target == target && o->name == name) o->removed = true;
    }
    eraseRemoved();
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int count = 0;
    for (auto& o : m_observers) {
        if (o->target == target) {
            o->removed = true;
            ++count;
        }
    }
    eraseRemoved();
    return count;
}

void NotificationCenter::eraseRemoved() {
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [](const auto& o) { return o->removed; }),
        m_observers.end());
}

void NotificationCenter::pruneFreed() {
    for (auto& o : m_observers) {
        if (!o->alive) o->removed = true;
    }
    eraseRemoved();
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const auto& o) { return o->target == target && o->name == name && o->alive; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* obj) {
    // Snapshot: observers added by a callback wait for the next post.
    const std::vector<std::shared_ptr<Observer>> snapshot = m_observers;
    // A callback may release the object, so hold it until every observer has been called.
    RefPtr<Ref> keepObject(obj);
    bool sawFreed = false;
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name) continue;
        if (o->object != nullptr && o->object != obj) continue;
        Ref* target = o->alive.get();
        if (target == nullptr) {
            // Only noted here; one sweep after the loop covers every freed observer found.
            sawFreed = true;
            continue;
        }
        // Lets an observer drop its own last reference inside the callback without being freed
        // mid-call.
        RefPtr<Ref> keepTarget(target);
        (target->*(o->selector))(obj);
    }
    if (sawFreed) pruneFreed();
}

}  // namespace eng
