/*
 * Keeps an ordered list of delegates and calls them on a back key press, while callbacks may add,
 * remove or destroy delegates. During a dispatch m_entries neither grows nor shrinks: removals set
 * a flag and additions wait in m_pending until the outermost dispatch ends and compact merges
 * them. A registered delegate points back to its dispatcher, and removal clears that pointer.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace eng {

KeyDelegate::~KeyDelegate() {
    if (m_keyDispatcher) m_keyDispatcher->removeDelegate(this);
}

KeyDispatcher::~KeyDispatcher() {
    // Delegates that outlive the dispatcher must not call into it from their destructor. Removed
    // entries are skipped, as their delegate may already be gone.
    for (auto& e : m_entries)
        if (!e.removed) e.delegate->m_keyDispatcher = nullptr;
    for (auto& e : m_pending)
        if (!e.removed) e.delegate->m_keyDispatcher = nullptr;
}

bool KeyDispatcher::isRegistered(const KeyDelegate* delegate) const {
    auto live = [delegate](const Entry& e) { return !e.removed && e.delegate == delegate; };
    return std::any_of(m_entries.begin(), m_entries.end(), live) ||
           std::any_of(m_pending.begin(), m_pending.end(), live);
}

size_t KeyDispatcher::delegateCount() const {
    auto live = [](const Entry& e) { return !e.removed; };
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), live) +
                               std::count_if(m_pending.begin(), m_pending.end(), live));
}

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    delegate->m_keyDispatcher = this;
    (m_depth > 0 ? m_pending : m_entries).push_back({delegate, false});
}

void KeyDispatcher::removeDelegate(KeyDelegate* delegate) {
    for (auto* list : {&m_entries, &m_pending}) {
        for (auto& e : *list) {
            if (!e.removed && e.delegate == delegate) {
                e.removed = true;
                delegate->m_keyDispatcher = nullptr;
            }
        }
    }
    if (m_depth == 0) compact();
}

void KeyDispatcher::removeAllDelegates() {
    for (auto* list : {&m_entries, &m_pending}) {
        for (auto& e : *list) {
            if (!e.removed) e.delegate->m_keyDispatcher = nullptr;
            e.removed = true;
        }
    }
    if (m_depth == 0) compact();
}

void KeyDispatcher::compact() {
    auto dead = [](const Entry& e) { return e.removed; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), dead), m_entries.end());
    // Appended in order after the survivors, which keeps registration order.
    for (auto& e : m_pending)
        if (!e.removed) m_entries.push_back(e);
    m_pending.clear();
}

void KeyDispatcher::dispatchBackClicked() {
    ++m_depth;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].removed) continue;
        KeyDelegate* d = m_entries[i].delegate;
        // A delegate that is also a Ref is held through its own callback, which may release it;
        // for others the cast gives null.
        RefPtr<Ref> keep(dynamic_cast<Ref*>(d));
        d->keyBackClicked();
    }
    // A nested dispatch leaves the depth above 0, so the outer loop's index stays valid.
    if (--m_depth == 0) compact();
}

}  // namespace eng
